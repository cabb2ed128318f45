#pragma once
// The information page of the newer programs: the text of one topic of the
// start form's "Informations" menu on a white box, and the return picture
// of the button sheet, over the tiled background.
#include "platform/controls.h"
#include "platform/form.h"

#include <vector>

namespace common {

// The lines of a topic joined by CR LF.
QString lignesInfos(const std::vector<const char*>& lignes);

class InfosProgramme : public platform::Form {
public:
  // `légende`: the form's caption; `texte`: the topic's text (empty for an
  // unknown topic).
  InfosProgramme(const QString& légende, QString texte, double taillePolice);
  ~InfosProgramme() override;

  platform::TextBox txtInfos{this, "txtInfos"};
  platform::PictureBox picRetour{this, "picRetour"};

  void Form_Load() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

private:
  QString texte_;
};

} // namespace common
