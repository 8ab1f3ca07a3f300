#pragma once
// The bulletin service: the bulletin request of the server selection, whose answer may open the announcement board.
#include <string>

class PreToNetManager {
  public:
    static PreToNetManager& getInstance();

    void requestAnnouncement();
    // Posts the feedback screen's category and text with the player's name and id.
    void requestFeedBack();
    // The bulletin reply's body; public for tests.
    void onAnnouncement(const std::string& body);
};
