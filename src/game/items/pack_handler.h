#pragma once
// The handler of the pack module: the login snapshot, the item and hero pushes, sale and use.
#include <cstdint>

#include "framework/net/message_hanlder.h"
#include "game/items/pack_messages.h"
#include "platform/timers.h"

class PackHandler : public MessageHanlder {
  public:
    // An item add beyond this many stacks asks the player to tidy the pack.
    static constexpr size_t PACK_FULL = 300;
    static constexpr int64_t FULL_PROMPT_PAUSE_MS = 5000;

    static PackHandler& getInstance();

    void receiveMessage(GBytesArray& in) override;
    void sendSaleFromPack(int32_t gameID, int32_t count);
    void sendUsePropS(int32_t gameID, int32_t count);

    // The last block of a fresh login's post-login state.
    void reciveOpenPack(GBytesArray& in);
    static void applySnapshot(const PackSnapshot& snapshot);

    static void getItemData(ItemRecord& record, const ItemWire& wire);
    static void getPetData(HeroRecord& record, int32_t gameID, const HeroBlock& block);
    static void sortPackPetDataTeamAndQuality(std::vector<Ref<HeroRecord>>& pets);
    static void sortItems(std::vector<Ref<ItemRecord>>& items);
    static bool getIsInTeam(int32_t isInTeam) { return isInTeam != -1; }
    // 1 for props, badges and crystals, else the record's main type.
    static int32_t reloadKind(const ItemRecord& item);
    // A hero's skills as the pack and hero modules read them; each entry's table row fills the rest.
    static void Skilldata(HeroRecord& hero, const std::vector<SkillWire>& skills);
    // A hero's partner link and its four partner slots.
    static void Partnerdata(HeroRecord& hero, int32_t petcode, const std::vector<int32_t>& petothercode);

  private:
    void applyItemChange(const ItemChange& change);
    void applyHeroChange(const HeroChange& change);
    void JudgeNum();
    platform::TimerId fullPromptPause_ = 0;
};
