#pragma once
// OrthUsag, the player of kind 7: the pupil reads a whole text; on a click
// in it some words vanish, and the pupil writes them again one by one, in
// text order, in a yellow box laid over each gap. The text is shown in a
// fixed-pitch font cut into display lines of its own, so that a gap's line
// and column give the box's place.
#include "joueur.h"

#include <QStringList>

namespace revision {

class OrthUsag : public Joueur {
public:
  OrthUsag();

  platform::TextBox txtPh{this, "txtPh"};
  platform::TextBox txtRép{this, QString::fromUtf8("txtRép")};

  void txtPh_Click();
  void txtRép_KeyPress(int& KeyAscii);
  // The answer as the pupil typed it, validated with Enter.
  void répond(const QString& réponse);

  const QString& TexteOU() const { return TexteOU_; }
  const QStringList& LignesOU() const { return LignesOU_; }
  int LigneTrou() const { return LigneTrou_; }
  int ColonneTrou() const { return ColonneTrou_; }
  int CarParLigne() const { return CarParLigne_; }

protected:
  void prépare(const QString& ligne) override;

private:
  struct Mot {
    QString mot;
    int position = 0;   // from 1
  };
  void ajustePolice();
  void DécoupeLignes();
  void PlaceRéponse();

  QString TexteOU_;
  bool BlancsOU_ = false;
  QList<Mot> MotsOU_;
  int NoMotOU_ = 0, EssaisMotOU_ = 0;
  bool TexteCaché_ = false;
  int CarParLigne_ = 1;
  double LargeurCar_ = 1, HauteurLigne_ = 1;
  QStringList LignesOU_;
  int LigneTrou_ = 0, ColonneTrou_ = 0;
};

} // namespace revision
