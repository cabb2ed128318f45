#pragma once
// RépQCM, the player of kind 6: a text whose gaps ("..." on the screen) are
// filled one after the other, in text order, by a click on a word of the
// green choice list. The current gap always stays selected in the text.
#include "joueur.h"

#include <QStringList>

namespace revision {

class RépQCM : public Joueur {
public:
  RépQCM();

  platform::TextBox txtPh{this, "txtPh"};
  platform::ListBox lstQCM{this, "lstQCM"};

  void lstQCM_Click();
  // The word of the list at this index, as a click chooses it.
  void choisit(int index);

  const QString& TexteQCM() const { return TexteQCM_; }
  int NoTrou() const { return NoTrou_; }

protected:
  void prépare(const QString& ligne) override;

private:
  void SélectionneTrou();
  void resélectionne();
  void fin();

  QString TexteEtoilé_, TexteQCM_;
  QStringList RéponsesQCM_;
  int NoTrou_ = 1;
  qsizetype PosTrou_ = 1;
};

} // namespace revision
