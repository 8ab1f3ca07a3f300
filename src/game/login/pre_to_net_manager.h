#pragma once
// The bulletin service: the bulletin request of the server selection, whose answer may open the announcement board,
// and the player's feedback.
#include <string>
#include <utility>
#include <vector>

class PreToNetManager {
  public:
    static PreToNetManager& getInstance();

    void requestAnnouncement();
    // Posts the feedback screen's category and text with the player's name and id.
    void requestFeedBack();
    void sendFeedBackMessage(const std::vector<std::pair<std::string, std::string>>& form, const std::string& address);
    static constexpr const char* FEEDBACK_DONE = "尊敬的玩家:您的反馈成功提交";

  private:
    friend struct TestAccess;
    // The replies' bodies.
    void onAnnouncement(const std::string& body);
    void onFeedBack(const std::string& body);
};
