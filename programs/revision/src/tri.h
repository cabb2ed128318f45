#pragma once
// Tri, the player of kind 11: the items of two to four categories and a few
// intruders stand mixed in one yellow list; the pupil picks an item, then
// the green label of its category. A pick is judged by the row it came
// from, so an item that has an intruder's text can still be placed. The
// exercise ends on "Terminé" once every item is placed.
#include "joueur.h"

#include "platform/controlarray.h"

namespace revision {

class Tri : public Joueur {
public:
  Tri();

  platform::ListBox lstTtTri{this, "lstTtTri"};
  platform::ListBox lstTtTriAléa{this, "lstTtTriAléa"};
  platform::ControlArray<platform::Shape> shaTri{this, "shaTri"};
  platform::ControlArray<platform::Label> lblTri{this, "lblTri"};
  platform::ControlArray<platform::ListBox> lstTri{this, "lstTri"};
  platform::Label lblCmdTerminéTri{this, "lblCmdTerminéTri"};
  platform::Image imaColonnes{this, "imaColonnes"};
  platform::Label lblInfoBouton{this, "lblInfoBouton"};

  // The big list in use: the sorted one, or the one in random order.
  platform::ListBox& grandeListe() { return ordre_ == 0 ? lstTtTriAléa : lstTtTri; }
  void lstTtTri_Click(platform::ListBox& liste);
  void lblTri_Click(int index);
  void lblCmdTerminéTri_Click();
  void imaColonnes_MouseUp(int bouton);
  void Form_MouseMove(int button, int shift, double x, double y) override;

protected:
  void prépare(const QString& ligne) override;

private:
  void disposeColonnes();
  void mélange();
  void erreur(const QString& texte);
  struct Elément {
    QString texte;
    int catégorie = 0;
  };
  QStringList catégories_;
  QList<Elément> éléments_;
  int16_t ordre_ = 1;
  int placés_ = 0;
  // The chosen row of the big list and the item it shows; -1 for none.
  int rangChoisi_ = -1, élémentChoisi_ = -1;
};

} // namespace revision
