#include "sandbox/books.h"

#include <zlib.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace sandbox {

// Every field by name; a missing one makes the whole text unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(HeroState, code, isInTeam, level, exp, quality, resID, iconID, stars, skills, gear,
                                   petcode, partners, skillLevels, name)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(HaloState, openLevel, badge)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ItemState, code, counts)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MailItemState, icon, name, quality, code, num)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MailState, id, title, viewed, appendix, time, body, gold, vcoin, items)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StageState, id, open, used, clears, stars)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ChapterState, id, open, chest, stages)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlayerState, playerID, level, vip, name, imageID, gold, money, bossMoney, purilMoney,
                                   cityMoney, exp, maxExp, life, maxLife, nextPointAt, unlocks, music, effects, chat,
                                   dots, purchasesToday, giftCodes, heroes, items, mails, normal, hard, sweepsToday,
                                   fightStage, halos, evolutionCards, tutorialRoad, hintFlags)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account, name, hasRole, roleName, activated, hintFlags, guideRecords, introMover,
                                   player)

namespace {
constexpr const char* kFormat = "lastlane-sandbox-books";
constexpr int kVersion = 1;

// A sum over the accounts' text, so that a changed byte is caught even where the text still reads.
uint32_t sumOf(const nlohmann::json& accounts) {
    const std::string text = accounts.dump();
    return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}
}  // namespace

std::string writeBooks(const std::map<std::string, Account>& accounts) {
    const nlohmann::json list = accounts;
    nlohmann::json books = {{"format", kFormat}, {"version", kVersion}, {"sum", sumOf(list)}, {"accounts", list}};
    return books.dump(1);
}

std::map<std::string, Account> readBooks(const std::string& text) {
    try {
        const nlohmann::json books = nlohmann::json::parse(text);
        if (books.at("format") != kFormat) throw std::runtime_error("not the sandbox's books");
        if (books.at("version") != kVersion) throw std::runtime_error("books of another version");
        if (books.at("sum").get<uint32_t>() != sumOf(books.at("accounts")))
            throw std::runtime_error("cut or corrupt (its sum does not match)");
        return books.at("accounts").get<std::map<std::string, Account>>();
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(std::string("cut or corrupt (") + error.what() + ")");
    }
}

void saveBooksFile(const std::string& path, const std::map<std::string, Account>& accounts) {
    const std::string text = writeBooks(accounts);
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + temporary);
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) throw std::runtime_error("cannot write " + path + ": " + ec.message());
}

}  // namespace sandbox
