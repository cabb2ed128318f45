// The items of a list read back in order, a combo box's as a list's.
#include "common/listes.h"

#include "platform/form.h"

#include <gtest/gtest.h>

namespace {

TEST(ÉlémentsDe, TheItemsInTheirOrder) {
  platform::Form form(QStringLiteral("frmListes"));
  platform::ListBox liste(&form, QStringLiteral("lstMots"));
  platform::ComboBox combo(&form, QStringLiteral("cmbMots"));
  EXPECT_EQ(common::ÉlémentsDe(liste), QStringList());
  for (const char* mot : {"un", "", "trois"}) {
    liste.AddItem(QString::fromUtf8(mot));
    combo.AddItem(QString::fromUtf8(mot));
  }
  liste.RemoveItem(0);
  EXPECT_EQ(common::ÉlémentsDe(liste), (QStringList{"", "trois"}));
  EXPECT_EQ(common::ÉlémentsDe(combo), (QStringList{"un", "", "trois"}));
}

} // namespace
