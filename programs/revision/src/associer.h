#pragma once
// Associer, the player of kind 14: the text laid out token by token in the
// frame of the elements, some tokens marked (underlined or in light green);
// the pupil clicks a marked element, then the category it belongs to.
#include "joueur.h"

#include "platform/controlarray.h"

namespace revision {

class Associer : public Joueur {
public:
  Associer();

  platform::Label lblCatégories{this, "lblCatégories"};
  platform::Image imaPolMoinsCat{this, "imaPolMoinsCat"};
  platform::Image imaPolPlusCat{this, "imaPolPlusCat"};
  platform::ControlArray<platform::Label> lblCat{this, "lblCat"};
  platform::Frame fraMots{this, "fraMots"};
  platform::ControlArray<platform::Label> lblMot{this, "lblMot", &fraMots};
  platform::Image imaPolMoinsUS{this, "imaPolMoinsUS"};
  platform::Image imaPolPlusUS{this, "imaPolPlusUS"};
  platform::Label lblInfoBoutons{this, "lblInfoBoutons"};

  void lblMot_Click(int index);
  void lblCat_Click(int index);
  void imaPolPlusCat_Click();
  void imaPolMoinsCat_Click();
  void imaPolPlusUS_Click();
  void imaPolMoinsUS_Click();
  void Form_MouseMove(int button, int shift, double x, double y) override;

  // The tokens as the labels show them, label 0 first (without the cuts of
  // a word wider than a line).
  const QStringList& légendes() const { return légendes_; }
  int nbJetons() const { return int(légendes_.size()); }
  // Lays the element labels out, smaller while they overflow the frame.
  void DisposeMots();

protected:
  void prépare(const QString& ligne) override;

private:
  void empileCatégories();
  void marque(int k, bool marqué);
  void normale(int catégorie);
  void changeCatégories(double pas);
  void changeMots(double pas);
  QStringList catégories_, légendes_;
  QList<int> élémentDuMot_;   // per label: the element it shows, or -1
  QList<bool> marqués_;
  QStringList catégorieDe_;   // per element: its category
  int16_t marquage_ = 1;
  int élémentChoisi_ = -1, catégorieChoisie_ = -1, justes_ = 0, àTrouver_ = 0;
  QString contexte_;
};

} // namespace revision
