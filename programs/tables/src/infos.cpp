/*
 * Shows a full-screen page of information with one picture button that closes it. The text is
 * chosen at each activation from the page number in the shared state, which must therefore be set
 * before the form comes up. The button gains a border when the pointer moves over it and loses it
 * when the pointer moves over the form.
 */
#include "infos.h"

#include "etat.h"

#include "common/fondicones.h"

#include "platform/appearance.h"

namespace tables {
namespace {
constexpr common::SheetCell kRetour{15, 30, 1860, 990};
} // namespace

QString texteInfos(int page) {
  // Page 1 is the only one with a text; another number leaves the label empty.
  if (page != 1)
    return QString();
  const char* lignes[] = {
      "",
      "DUZAZE DE DIVISION/MULTIPLICATION",
      "",
      "> Les tables de division/multiplication ne sont pas aussi difficiles à apprendre",
      "       que les élèves le croient.",
      "",
      "> En effet, si l'on exclut les tables de 2 et de 10, très faciles à retenir,",
      "       il n'y a que 25 nombres à savoir. Ce n'est vraiment pas la mer à boire !!",
      "",
      " > Le logiciel fait apprendre ces 25 nombres grâce à l'observation de caractères de divisibilité",
      "       associée à des petits jeux.",
      "",
      " CONSEIL IMPORTANT : étaler l'étude de ces 25 nombres sur plusieurs semaines, de façon à",
      "       assurer leur mémorisation."};
  QStringList texte;
  for (const char* l : lignes)
    texte << QString::fromUtf8(l);
  return texte.join(u'\n');
}

Infos::Infos() : platform::Form(QStringLiteral("Infos")) {
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::vbCyan);
  // Ends at 240 + 5400 = 5640, which leaves 240 above the button at 5880.
  lblInfos.Move(240, 240, 9120, 5400);
  lblInfos.setBackColor(platform::vbCyan);
  lblInfos.setForeColor(platform::vbBlue);
  platform::setFont(lblInfos, QStringLiteral("Arial"), 9.75, true);
  picRetour.Move(240, 5880, kRetour.width, kRetour.height);
  picRetour.setBorderStyle(0);
  picRetour.AutoRedraw = true;
  picRetour.Click = [this] { Unload(); };
  picRetour.MouseMove = [this](int, int, double, double) { picRetour.setBorderStyle(1); };
}

Infos::~Infos() = default;

void Infos::Form_Activate() { lblInfos.setCaption(texteInfos(état().ChoixInfos)); }

void Infos::Form_Paint() {
  // The picture was given the size of this cell in the constructor, so a change to kRetour moves
  // both together.
  common::paintButtonCell(picRetour, {kRetour.x, kRetour.y, kRetour.width, kRetour.height});
}

// The button's own handler only sets the border, so this one has to clear it.
void Infos::Form_MouseMove(int, int, double, double) { picRetour.setBorderStyle(0); }

} // namespace tables
