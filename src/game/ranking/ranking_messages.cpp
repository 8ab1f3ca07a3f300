/*
 * Decodes the ranking and achievement replies into plain structs and orders the achievements for
 * display. Both list readers take their count through countOf, which rejects an impossible count
 * before the loop begins. Fields are read strictly in message order, so moving one read shifts the
 * values after it. The display order rests on state(), which derives one state from four flags.
 */
#include "game/ranking/ranking_messages.h"

namespace {

// A count bounded by the bytes left: every entry takes at least one byte.
int32_t countOf(GBytesArray& in) {
    const int32_t n = in.readInt();
    // With 10 bytes left, a count of 11 or -1 throws and 10 passes, so a bad count can't drive a
    // huge loop.
    if (n < 0 || static_cast<size_t>(n) > in.bytesAvailable()) throw MessageError("a count beyond the message");
    return n;
}

}  // namespace

// isFinish gates the rest, and isMeAward1Finish picks which collected flag counts. With both true
// and isAllServerGetted false the result is ToCollect, whatever isAward2Getted says.
AllServerAim::State AllServerAim::state() const {
    if (!isFinish) return State::Unfinished;
    if (isMeAward1Finish) return isAllServerGetted ? State::Done : State::ToCollect;
    return isAward2Getted ? State::Done : State::ToWorship;
}

void readRankList(GBytesArray& in, RankList& list, bool withPower) {
    // Read whole first, so that a short message leaves the kept list as it was.
    RankList read;
    const int32_t n = countOf(in);
    for (int32_t i = 0; i < n; ++i) {
        RankEntry e;
        e.id = in.readUTF();
        e.name = in.readUTF();
        if (withPower) e.extrname = in.readUTF();
        e.Value = in.readInt();
        read.entries.push_back(std::move(e));
    }
    read.rank = in.readInt();
    read.maxrank = in.readInt();
    if (withPower) read.name = in.readUTF();
    read.Value = in.readInt();
    read.len = n;
    // With 10 entries kept and 8 read the last two go; with 8 kept and 10 read two empty ones are
    // added, then filled.
    list.entries.resize(read.entries.size());
    for (size_t i = 0; i < read.entries.size(); ++i) list.entries[i] = std::move(read.entries[i]);
    list.len = read.len;
    list.rank = read.rank;
    list.maxrank = read.maxrank;
    list.Value = read.Value;
    // The other lists carry no name, so theirs is left untouched.
    if (withPower) list.name = read.name;
}

std::vector<AllServerAim> readServerAim(GBytesArray& in) {
    std::vector<AllServerAim> list;
    const int32_t n = countOf(in);
    for (int32_t i = 0; i < n; ++i) {
        AllServerAim a;
        a.id = in.readInt();
        a.imageId = in.readInt();
        a.name = in.readUTF();
        a.content = in.readUTF();
        a.isFinish = in.readBoolean();
        a.isAllServerGetted = in.readBoolean();
        a.sAimname = in.readUTF();
        a.award1id = in.readInt();
        a.award2id = in.readInt();
        a.isAward2Getted = in.readBoolean();
        a.isMeAward1Finish = in.readBoolean();
        list.push_back(std::move(a));
    }
    return list;
}

std::vector<AllServerAim> arrangement(const std::vector<AllServerAim>& list) {
    std::vector<AllServerAim> open, unfinished, done;
    for (const AllServerAim& a : list) {
        // There is no default: a new State needs its own case, or its entries drop out of the
        // result. Input states Done, Unfinished, ToWorship, ToCollect come out as ToWorship,
        // ToCollect, Unfinished, Done.
        switch (a.state()) {
            case AllServerAim::State::ToCollect:
            case AllServerAim::State::ToWorship:
                open.push_back(a);
                break;
            case AllServerAim::State::Unfinished:
                unfinished.push_back(a);
                break;
            case AllServerAim::State::Done:
                done.push_back(a);
                break;
        }
    }
    open.insert(open.end(), unfinished.begin(), unfinished.end());
    open.insert(open.end(), done.begin(), done.end());
    return open;
}
