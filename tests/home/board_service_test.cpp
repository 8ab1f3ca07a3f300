// The customer-service module: the page address goes to the inner web view, and the phone binding's requests carry
// their fields in order.
#include <gtest/gtest.h>

#include "framework/net/app_base.h"
#include "framework/net/command_config.h"
#include "framework/net/message_hanlder.h"
#include "game/home/customer_service_handler.h"
#include "game/home/title_ui.h"
#include "platform/native/native_services.h"

namespace {

// Builds an incoming message. Writing leaves the position at the end, so the buffer is rewound for
// the handler to read it from its command on.
Ref<GBytesArray> reply(int32_t command, const std::vector<std::string>& texts) {
    Ref<GBytesArray> in = takeBytesArray();
    in->writeShort(command);
    for (const std::string& text : texts) in->writeUTF(text);
    in->setPosition(0);
    return in;
}

// The queued requests, each read as module, command and then its texts.
std::vector<std::vector<std::string>> queued(int texts) {
    std::vector<std::vector<std::string>> all;
    for (const Ref<GBytesArray>& out : MessageHanlder::bytesQueue()) {
        out->setPosition(0);
        // The braces evaluate from left to right, so the first short read is the module and the
        // second the command.
        std::vector<std::string> fields{std::to_string(out->readShort()), std::to_string(out->readShort())};
        // A request with fewer texts ends its row early instead of being read past its end: with
        // texts at 2, the token request gives two fields and the phone request three.
        for (int i = 0; i < texts && out->bytesAvailable() > 0; ++i) fields.push_back(out->readUTF());
        all.push_back(fields);
    }
    MessageHanlder::clearQueue();
    return all;
}

TEST(CustomerService, ThePageReplyOpensItsFirstTextInTheInnerWebView) {
    AppBase::getInstance().init();
    auto& pages = platform::native::device().openedPages;
    pages.clear();
    for (int32_t command : {CommandConfig::C_GET_TOKEN, CommandConfig::C_GET_IOS_TOKEN}) {
        // The second text goes unused, yet the reply has to carry it: with one text the handler
        // throws, as the next test shows.
        Ref<GBytesArray> in = reply(command, {"token-" + std::to_string(command), "ignored"});
        CustomerServiceHandler::getInstance().receiveMessage(*in);
    }
    EXPECT_EQ(pages, (std::vector<std::string>{"token-1", "token-2"}));
}

TEST(CustomerService, AShortPageReplyThrowsBeforeAnythingOpens) {
    auto& pages = platform::native::device().openedPages;
    pages.clear();
    Ref<GBytesArray> in = reply(CommandConfig::C_GET_TOKEN, {"only-one"});
    // Both texts are read before the page opens, so a missing second one leaves nothing opened.
    EXPECT_THROW(CustomerServiceHandler::getInstance().receiveMessage(*in), MessageError);
    EXPECT_TRUE(pages.empty());
}

TEST(CustomerService, RequestsCarryTheirFieldsInWireOrder) {
    MessageHanlder::clearQueue();
    CustomerServiceHandler& handler = CustomerServiceHandler::getInstance();
    handler.SendServiceTokenHttp();
    handler.getMesIdentifyCodeHttp("13800138000");
    // The empty phone number is still written as a text of its own, so the code stays the second
    // text.
    handler.sendCheckIdentifyCodeHttp("", "4321");
    const std::string module = std::to_string(CommandConfig::TYPE_HTTP);
    EXPECT_EQ(queued(2), (std::vector<std::vector<std::string>>{
                             {module, "1"}, {module, "3", "13800138000"}, {module, "4", "", "4321"}}));
}

TEST(CustomerService, ACheckReplyEndsThePhoneBindingOffer) {
    // Set first, so that the false below comes from the reply, which holds a command and no texts.
    TitleUI::getInstance().data.isShowMobileBind = true;
    Ref<GBytesArray> in = reply(CommandConfig::C_CHECK_MESSAGE, {});
    CustomerServiceHandler::getInstance().receiveMessage(*in);
    EXPECT_EQ(TitleUI::getInstance().data.isShowMobileBind, std::optional<bool>(false));
}

}  // namespace
