#pragma once
// The handler of the refining module: the cost list and the combination of equipment, the sacrifice of heroes and
// its notification flag.
#include <cstdint>
#include <map>
#include <vector>

#include "framework/net/message_hanlder.h"
#include "game/items/refine_messages.h"

struct SacrificePet;

class PhagocytosisHandler : public MessageHanlder {
  public:
    static PhagocytosisHandler& getInstance();

    // True once a cost list has come; the combination screen asks for one only while it is false.
    bool isHave = false;

    void receiveMessage(GBytesArray& in) override;

    void sendQualityMoney();
    // The count byte as given, then every slot; the two are not compared.
    void sendEquipMix(int32_t count, const std::vector<int32_t>& slots);
    void sendSacrifice(int32_t code);
    // Nothing calls these in this client; kept so that the module's layout stays whole.
    void sendPetEat();
    void sendmoneyEat(int32_t a, int32_t b);
    void sendgoldEat(int32_t a, int32_t b);
    void sendSacrificePet();
    void sendPetSacrifice(int32_t code);
    void sendSacrificeBall();

    // The entries that can be sacrificed first, then the others, each in the given order.
    static std::vector<SacrificePet*> isCanSacrifice(const std::vector<SacrificePet*>& entries);

  private:
    void send(int32_t command);
    void applySacrifice(const SacrificeResult& result);
    void applyTargets(const std::vector<SacrificeTarget>& targets);
    void applyNeeds(const TargetNeeds& needs);
    // Whether the hero store held each target when its sacrifice was asked for.
    std::map<int32_t, bool> heldWhenAsked_;
};
