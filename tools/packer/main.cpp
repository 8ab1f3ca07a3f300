// lastlane-pack: turns content/ into the resource package.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "packer/pack_job.h"

// Reads the options, runs the whole pack and prints its counts. Wrong or missing options end it in
// CLI11_PARSE with that macro's exit code; a failure while packing goes to stderr and gives 1, so
// that a build script can stop on it.
int main(int argc, char** argv) {
    CLI::App app{"Packs content/ into the resource package"};
    pack::PackOptions options;
    app.add_option("--content", options.content, "the content folder")->required();
    app.add_option("--out", options.out, "the package folder")->required();
    app.add_flag("--quiet", options.quiet, "print only errors and the summary");
    CLI11_PARSE(app, argc, argv);
    try {
        const pack::PackResult result = pack::runPack(options);
        std::printf("lastlane-pack: %d written, %d unchanged, %d removed\n", result.written, result.unchanged,
                    result.removed);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lastlane-pack: %s\n", e.what());
        return 1;
    }
    return 0;
}
