#pragma once
// One fighter's statistics in one fight, and the sums the fight adds to them.
#include <cstdint>
#include <vector>

class AttackRecord {
  public:
    // Gates every statistics update of the fight.
    static constexpr bool IS_RECOD = true;

    int32_t code = 0;
    int32_t GeneralSkillNum = 0;
    int32_t GeneralSkillMax = 0;
    int32_t GeneralSkillSum = 0;
    int32_t IsKillSkillNum = 0;
    int32_t IsKillSkillMax = 0;
    int32_t IsKillSkillSum = 0;
    int32_t GetHurtNum = 0;
    int32_t GetHurtMax = 0;         // a sum of the damage taken
    int32_t RecoveryOutputMax = 0;  // a sum of the healing done
    int32_t SurplusOutput = 0;

    // The eleven fields as 32-bit big-endian integers, 44 bytes.
    void sendRecordBytes(std::vector<uint8_t>& out) const;
    void dispose() { *this = AttackRecord{}; }
};

// Each adds the absolute value to every record of the list whose code is the fighter's; skillType is the kind of
// the skill that dealt it (only active skills and general attacks count as dealt damage).
void RecordMax(std::vector<AttackRecord>& records, int value, int fighterCode, int skillType);
void RecordSum(std::vector<AttackRecord>& records, int value, int fighterCode, int skillType);
void RecordGetHurtNum(std::vector<AttackRecord>& records, int value, int fighterCode);
void RecordGetHurtMax(std::vector<AttackRecord>& records, int value, int fighterCode);
void RecordRecoveryOutput(std::vector<AttackRecord>& records, int value, int fighterCode);
