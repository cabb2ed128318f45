#pragma once
// Remplacer, the player of kind 13: a text whose elements to replace stand
// between parentheses. The whole text is shown at the top; below it the
// text is rebuilt word by word, one label a word, up to the first element,
// where a yellow box takes the replacement. A right one takes the
// element's place and the rebuilding goes on; from the third wrong answer
// a help gives the expected replacement.
#include "joueur.h"

#include "platform/controlarray.h"

#include <QStringList>

namespace revision {

// The words of the rebuilt text have labels 0 to this.
inline constexpr int MaxMotsTexte = 250;

class Remplacer : public Joueur {
public:
  Remplacer();

  platform::TextBox txtPhRE{this, "txtPhRE"};
  platform::ControlArray<platform::Label> lblRépRE{this, QString::fromUtf8("lblRépRE")};
  platform::TextBox txtRépRE{this, QString::fromUtf8("txtRépRE")};
  platform::Label& lblAideRE = lblAppréciation;

  void txtRépRE_KeyPress(int& KeyAscii);
  // The replacement as the pupil typed it, validated with Enter.
  void répond(const QString& réponse);

  const QString& TextePhRE() const { return TextePhRE_; }
  const QStringList& MotsPhRE() const { return MotsPhRE_; }
  int NoElémentRE() const { return NoElémentRE_; }

protected:
  void prépare(const QString& ligne) override;

private:
  void PrépareTexteRE(const QString& ligne);
  void ElémentSuivantRE();
  bool disposeMots(int jusquÀ);
  void placeMot(platform::Label& étiquette, const QString& texte);
  void nouvelleLigne();
  void tropLong();

  QString TexteConsigneRE_, TextePhRE_;
  QStringList RemplacementsRE_, MotsPhRE_;
  int NbElémentsRE_ = 0, NbMotsPhRE_ = 0, NoElémentRE_ = 0, NbEssaisRE_ = 0, MotSuivantRE_ = 0;
  double XRE_ = 0, YRE_ = 0;
  QString ContexteRE_;
};

} // namespace revision
