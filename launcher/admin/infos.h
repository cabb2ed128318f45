#pragma once
// "Informations": one fixed text chosen by the topic number NoInfo that the
// home page's menus set (what the suite is, the network, the secret code,
// copying teacher-made exercises, a description of every program), with
// the program's icon for a program topic, and a return arrow.
#include "platform/controls.h"

#include <QPoint>
#include <QString>

namespace vantelo::admin {

// A topic's text (lines joined by CR LF, the heading first) and the pixel
// place of its program's cell in the icon sheet (x 0: no icon). A number
// with no topic has an empty text and no icon.
struct SujetInfo {
  QString texte;
  QPoint icône;
};
SujetInfo TexteInfo(int sujet);

class Infos : public platform::Form {
public:
  Infos();

  platform::TextBox txtInfos{this, "txtInfos"};
  platform::PictureBox picFlèRet{this, "picFlèRet"};
  platform::Image imaFlèRet{this, "imaFlèRet"};
  platform::PictureBox picExer{this, "picExer"};
  platform::PictureBox picbidon{this, "picbidon"};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;
  void picFlèRet_Click();

private:
  void dessineFlèche();
  void dessineIcône(const QPoint& cellule);
};

} // namespace vantelo::admin
