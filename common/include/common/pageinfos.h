#pragma once
// The information page of the newer programs: a text over the form's width,
// read-only, and the return picture of the icon sheet that closes it. The
// program gives the text of the topic its start form's menu chose, and what
// its page looks like.
#include "common/finresultats.h"
#include "common/leavebuttons.h"
#include "common/scaling.h"

#include "platform/controls.h"
#include "platform/form.h"

#include <functional>

namespace common {

// What tells one program's page from another's.
struct FormePageInfos {
  QString titre;                   // the window's caption; none by default
  double taille = 8.25;            // the text's font size
  SheetCell retour = kCellRetour;  // the return picture's cell of the icon sheet
  double gaucheRetour = 240;       // where the return picture stands, in twips
  double hautRetour = 5880;
  bool fondTitre = true;           // the title screen's background behind the page
  bool bordTexte = true;           // a border around the text
  ScalingVariant échelle = scaling::kSinglePrecision;
};

class PageInfos : public platform::Form {
public:
  // `texte` is read at each activation.
  PageInfos(std::function<QString()> texte, FormePageInfos forme);
  // The page with its default look and the text in `taille` points.
  PageInfos(std::function<QString()> texte, double taille);
  ~PageInfos() override;

  platform::TextBox txtInfos{this, "txtInfos"};
  platform::PictureBox picRetour{this, "picRetour"};

  void Form_Activate() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

private:
  std::function<QString()> texte_;
  FormePageInfos forme_;
  bool misÀLÉchelle_ = false;  // scaled once per opening: the scaling compounds
};

} // namespace common
