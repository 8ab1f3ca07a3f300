/*
 * Runs sandbox modules in memory and turns the bytes they write into replies a test can read.
 * SandboxReplies calls one module function directly and cuts the gathered bytes into frames
 * afterwards, while SandboxFrames goes through the server's dispatcher and decodes each write as
 * it comes. The first keeps the module's top bit; the second strips it.
 */
#include "support/sandbox_replies.h"

std::vector<SandboxReply> splitFrames(const std::vector<uint8_t>& bytes) {
    std::vector<SandboxReply> frames;
    size_t at = 0;
    while (at + 8 <= bytes.size()) {
        // The big-endian length counts the eight header bytes too: with three field bytes it is
        // 13, so the body gets 5, of which the command takes 2.
        const size_t length =
            (size_t{bytes[at]} << 24) | (size_t{bytes[at + 1]} << 16) | (size_t{bytes[at + 2]} << 8) | bytes[at + 3];
        SandboxReply r;
        r.module = (bytes[at + 6] << 8) | bytes[at + 7];
        r.body = takeBytesArray();
        r.body->writeBytes(std::span(bytes).subspan(at + 8, length - 8));
        r.body->setPosition(0);
        r.command = r.body->readShort();
        frames.push_back(r);
        at += length;
    }
    return frames;
}

// The pointer leads into the caller's vector, which must outlive it.
const SandboxReply* findReply(const std::vector<SandboxReply>& replies, int module, int command) {
    for (const SandboxReply& r : replies) {
        if (r.module == module && r.command == command) return &r;
    }
    return nullptr;
}

SandboxReplies::SandboxReplies() {
    session.write = [this](std::vector<uint8_t> bytes) { written.insert(written.end(), bytes.begin(), bytes.end()); };
    session.owner = &server;
    session.account = "veteran";
}

std::vector<SandboxReply> SandboxReplies::ask(SandboxModule module, int command, const sandbox::FieldWriter& fields) {
    // Drops the bytes of earlier requests, so the result holds this request's frames alone.
    written.clear();
    sandbox::FieldReader in(fields.bytes());
    EXPECT_TRUE(module(server, session, command, in)) << "command " << command;
    return splitFrames(written);
}

// Also initialises the session member, so nextSession must be declared before it.
sandbox::Session SandboxFrames::connect() {
    sandbox::Session s;
    s.id = nextSession++;
    s.account = "veteran";
    s.write = [this](std::vector<uint8_t> frame) {
        // One write must carry one whole frame; module bytes 0x80 0x05 give 5.
        const int module = ((frame[6] << 8) | frame[7]) & 0x7FFF;
        const int command = (frame[8] << 8) | frame[9];
        out.push_back({module, command, {frame.begin() + 10, frame.end()}});
    };
    return s;
}

void SandboxFrames::request(sandbox::Session& s, int module, int command, const sandbox::FieldWriter& fields) {
    server.handle(s, {.session = s.id,
                      .account = s.account,
                      .module = module,
                      .command = command,
                      .counter = 0,
                      .fields = fields.bytes()});
}

Ref<GBytesArray> SandboxFrames::bodyOf(int module, int command) const {
    Ref<GBytesArray> in = takeBytesArray();
    for (const SandboxFrame& f : out) {
        if (f.module != module || f.command != command) continue;
        in->writeBytes(f.fields);
        in->setPosition(0);
        return in;
    }
    // Fails the test without stopping it; the caller gets an empty array.
    ADD_FAILURE() << "no reply " << module << "/" << command;
    return in;
}

std::vector<std::pair<int, int>> SandboxFrames::commands() const {
    std::vector<std::pair<int, int>> list;
    for (const SandboxFrame& f : out) list.push_back({f.module, f.command});
    return list;
}
