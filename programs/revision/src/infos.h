#pragma once
// Infos, the revision builder's information pages for the teacher: nine
// titles on the left; a click lays its page out word by word on the right,
// each word in a label of its own styled by the codes of the page text
// (pages.h). A click on a violet word opens its explanation below it.
#include "platform/controlarray.h"
#include "platform/controls.h"

namespace revision {

class Infos : public platform::Form {
public:
  Infos();

  // The number of word labels; a page shows at most that many words.
  static constexpr int kNbMots = 200;

  platform::Frame fraGrandsTitres{this, "fraGrandsTitres"};
  platform::ControlArray<platform::Label> lblGrandsTitres{this, "lblGrandsTitres", &fraGrandsTitres};
  platform::Frame fraInfos{this, "fraInfos"};
  platform::ControlArray<platform::Label> lblMot{this, "lblMot", &fraInfos};
  platform::Label PlusDInfos{this, "PlusDInfos", &fraInfos};
  platform::Label lblCmdRetour{this, "lblCmdRetour"};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lblGrandsTitres_Click(int index);
  void lblMot_Click(int index);
  void PlusDInfos_Click();
  void lblCmdRetour_Click();

  // The number of word labels the page shown last uses.
  int motsAffichés() const { return motsAffichés_; }

private:
  // What the codes of a page set, applied to each following word.
  struct Mise {
    int couleur = 9;
    QString police = QStringLiteral("Times New Roman");
    double taille = 20;
    bool souligné = false, italique = true, gras = false;
    int àLaLigne = 0, retrait = 0;
  };

  void dessine();
  void relieÉvénements();
  void appliqueCode(const QString& code);
  void disposeLesMots(const QStringList& jetons, int16_t nb);

  Mise mise_;
  int motsAffichés_ = 0;
  int dernierViolet_ = 0;
};

} // namespace revision
