// The mail list reader and the rows' second line.
#include <gtest/gtest.h>

#include "game/mail/mail_messages.h"
#include "game/mail/mail_tip.h"

namespace {

// Writes one mail in the order that readMailList expects. `items` decides three things that must
// agree: the attachment flag, the item count and the number of item records. Item i carries the
// number i + 1.
void writeMail(GBytesArray& out, const std::string& id, int items) {
    out.writeUTF(id);
    out.writeUTF("标题");
    out.writeBoolean(false);
    out.writeBoolean(items > 0);
    out.writeUTF("08-01");
    out.writeUTF("正文");
    out.writeInt(100);
    out.writeInt(5);
    out.writeInt(0);
    out.writeInt(items);
    for (int i = 0; i < items; ++i) {
        out.writeShort(211);
        out.writeUTF("药水");
        out.writeByte(2);
        out.writeInt(10020001);
        out.writeInt(i + 1);
    }
}

TEST(MailList, ARecordIsReusedInPlaceAndAShortListChangesNothing) {
    std::vector<Ref<MailRecord>> arr;
    GBytesArray first;
    first.writeInt(2);
    writeMail(first, "a", 2);
    writeMail(first, "b", 0);
    // Writing leaves the position at the end, so the buffer is rewound before it is read.
    first.setPosition(0);
    readMailList(first, arr);
    ASSERT_EQ(arr.size(), 2u);
    EXPECT_EQ(arr[0]->item.size(), 2u);
    EXPECT_EQ(arr[0]->item[1].num, 2);
    // A second reference to the first record, compared later to show that the next read filled
    // this same object rather than replacing it.
    const Ref<MailRecord> kept = arr[0];

    GBytesArray second;
    second.writeInt(1);
    writeMail(second, "c", 0);
    second.setPosition(0);
    readMailList(second, arr);
    ASSERT_EQ(arr.size(), 1u);
    EXPECT_EQ(arr[0], kept) << "the record is filled in place";
    EXPECT_EQ(arr[0]->id, "c");
    EXPECT_TRUE(arr[0]->item.empty());

    GBytesArray cut;
    // Announces three mails but holds one, so reading throws at the second. The first was
    // readable, yet "d" must not reach the list: the old contents change only after a complete
    // read.
    cut.writeInt(3);
    writeMail(cut, "d", 1);
    cut.setPosition(0);
    EXPECT_ANY_THROW(readMailList(cut, arr));
    EXPECT_EQ(arr[0]->id, "c") << "a short list leaves the old one";
}

TEST(MailList, TheBodyIsCutAfterTwentyCharactersAndAttachmentsReplaceIt) {
    MailRecord mail;
    mail.content = "一二三四五六七八九十一二三四五六七八九十";
    // The limit counts characters, not bytes: these 20 take 60 bytes in UTF-8. One more makes 21,
    // and the preview becomes the first 20 plus "...".
    EXPECT_EQ(MailTip::previewOf(mail), mail.content) << "exactly 20 stays whole";
    mail.content += "多";
    EXPECT_EQ(MailTip::previewOf(mail), "一二三四五六七八九十一二三四五六七八九十...");
    // The content still has 21 characters, so the attachment label wins over the shortened text.
    mail.appendix = true;
    EXPECT_EQ(MailTip::previewOf(mail), "附件：");
}

}  // namespace
