/*
 * Gives the exercise forms a shared message frame, and free functions that dress controls and
 * convert numbers. A form first places the markers with placeBornes and registers its controls
 * with relieCommandes; montre then fills and raises the frame and disables those controls, and
 * ferme undoes this. réponseNon sends a refusal either to ferme or to finExercice, which unloads
 * the form and asks for the results screen. On the text side, texteDécimal writes a comma while
 * valeurLue reads only a point, so text with a comma needs virg_point first.
 */
#include "exercice.h"

#include "module.h"

#include "common/survols.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/surface.h"

#include <cmath>

namespace daribolt {

using platform::QBColor;

CadreMessage::CadreMessage(platform::Form* form)
    : fraBox(form, QStringLiteral("fraBox")),
      lblBox(form, QStringLiteral("lblBox"), &fraBox),
      lblCmdBoxOui(form, QStringLiteral("lblCmdBoxOui"), &fraBox),
      lblCmdBoxNon(form, QStringLiteral("lblCmdBoxNon"), &fraBox),
      lblBorneBas(form, QStringLiteral("lblBorneBas")),
      lblBorneDroite(form, QStringLiteral("lblBorneDroite")) {
  fraBox.Move(0, 0, 5895, 2535);
  fraBox.setCaption(QStringLiteral("Arrêter?"));
  fraBox.setForeColor(platform::vbYellow);
  platform::setFont(fraBox, QStringLiteral("Arial"), 12, true);
  fraBox.setVisible(false);
  lblBox.Move(120, 360, 5655, 1335);
  lblBox.setAlignment(platform::vbCenter);
  lblBox.setWordWrap(true);
  lblBox.setBackColor(platform::RGB(192, 255, 192));
  lblBox.setForeColor(platform::vbBlue);
  platform::setFont(lblBox, QStringLiteral("Arial"), 8.25, true);
  lblCmdBoxOui.Move(480, 1800, 1575, 495);
  lblCmdBoxNon.Move(3840, 1800, 1575, 495);
  for (platform::Label* l : {&lblCmdBoxOui, &lblCmdBoxNon}) {
    l->setAlignment(platform::vbCenter);
    l->setBackColor(platform::RGB(128, 255, 128));
    l->setForeColor(QBColor(9));
    platform::setFont(*l, QStringLiteral("Arial"), 20.25, true);
  }
  lblCmdBoxOui.setCaption(QStringLiteral("O U I"));
  lblCmdBoxNon.setCaption(QStringLiteral("N O N"));
  // The markers are never shown: montre reads only the top of lblBorneBas and the left of
  // lblBorneDroite, so placeBornes has to run before the first message.
  for (platform::Label* l : {&lblBorneBas, &lblBorneDroite}) {
    l->Move(0, 0, 15, 15);
    l->setVisible(false);
  }
  common::relieSurvols(fraBox, {&lblCmdBoxOui, &lblCmdBoxNon});
}

void CadreMessage::placeBornes(double basX, double basY, double droiteX, double droiteY) {
  lblBorneBas.Move(basX, basY, 15, 15);
  lblBorneDroite.Move(droiteX, droiteY, 15, 15);
}

void CadreMessage::montre(const QString& légende, const QString& texte, const QColor& fond, const QString& oui,
                          const QString& non, PlaceBoîte place) {
  // With the right marker at 9495 and the frame 5895 wide, a centred frame starts at (9495 - 5895)
  // / 2 = 1800. With the bottom marker at 6535 and a height of 2535, the top is 4000 when the
  // frame rests on the marker and 2000 when it is centred both ways.
  fraBox.setLeft(place == PlaceBoîte::Gauche ? 0 : (lblBorneDroite.Left() - fraBox.Width()) / 2);
  fraBox.setTop(place == PlaceBoîte::CentréeDeuxSens ? (lblBorneBas.Top() - fraBox.Height()) / 2
                                                      : lblBorneBas.Top() - fraBox.Height());
  lblBox.setCaption(texte);
  fraBox.setBackColor(fond);
  fraBox.setCaption(légende);
  lblCmdBoxOui.setCaption(oui);
  lblCmdBoxNon.setCaption(non);
  // Set at every opening, because the same label serves all messages and an earlier one with a
  // single answer may have hidden it.
  lblCmdBoxNon.setVisible(!non.isEmpty());
  fraBox.setVisible(true);
  fraBox.ZOrder(0);
  bloque(true);
}

void CadreMessage::montreArrêt() {
  montre(QStringLiteral("Arrêter?"), QStringLiteral("\n\nEs-tu sûr(e) de vouloir arrêter?"), QBColor(9),
         QStringLiteral("OUI"), QStringLiteral("NON"), PlaceBoîte::Gauche);
}

void pleinÉcran(platform::Form& forme, const QString& titre, const QColor& fond) {
  forme.setCaption(titre);
  forme.setWindowState(platform::Form::vbMaximized);
  forme.setBorderStyle(0);
  forme.setControlBox(false);
  forme.setBackColor(fond);
}

void cadre(platform::Frame& f, const QString& légende, const QColor& fond) {
  f.setCaption(légende);
  f.setBackColor(fond);
  f.setForeColor(platform::vbWhite);
}

void dessineÉchelle(const Échelle& é, const QString& légendeZone, double haut, double hauteur, double hautBornes,
                    const QString& policeBornes) {
  // The three labels touch: 300 + 2700 = 3000 and 3000 + 3000 = 6000, so a change to one width
  // moves its neighbours. The struct is const but holds references, which is why the labels can
  // still be altered.
  é.tropPetit.Move(300, haut, 2700, hauteur);
  é.zone.Move(3000, haut, 3000, hauteur);
  é.tropGrand.Move(6000, haut, 2700, hauteur);
  é.tropPetit.setCaption(QStringLiteral("TROP  PETIT"));
  é.zone.setCaption(légendeZone);
  é.tropGrand.setCaption(QStringLiteral("TROP GRAND"));
  for (platform::Label* l : {&é.tropPetit, &é.zone, &é.tropGrand}) {
    const bool zone = l == &é.zone;
    l->setAlignment(platform::vbCenter);
    l->setWordWrap(true);
    l->setBackColor(zone ? platform::vbGreen : platform::vbRed);
    l->setForeColor(zone ? platform::vbBlue : platform::vbYellow);
    platform::setFont(*l, QStringLiteral("Times New Roman"), 24, true);
  }
  // Each bound label straddles an edge of the zone: 2520 to 3615 covers the edge at 3000, and 5400
  // to 6495 the one at 6000.
  é.borneMin.Move(2520, hautBornes, 1095, 375);
  é.borneMax.Move(5400, hautBornes, 1095, 375);
  for (platform::Label* l : {&é.borneMin, &é.borneMax}) {
    l->setAlignment(platform::vbCenter);
    l->setBackColor(platform::vbBlack);
    l->setForeColor(platform::vbYellow);
    platform::setFont(*l, policeBornes, 12, true);
  }
}

void CadreMessage::relieCommandes(std::initializer_list<platform::Control*> commandes, platform::TextBox& réponse) {
  // Replaces any earlier list. Only pointers are kept, so the controls must live as long as this
  // frame is used.
  commandes_.assign(commandes);
  réponse_ = &réponse;
}

void CadreMessage::bloque(bool bloqué) {
  // No earlier state is remembered: unblocking enables every registered control, including one
  // that was disabled before the frame opened.
  for (platform::Control* c : commandes_)
    c->setEnabled(!bloqué);
}

void CadreMessage::ferme() {
  // The controls are enabled before the focus moves, since a disabled box cannot take it. The
  // pointer stays null until relieCommandes has run.
  bloque(false);
  cache();
  if (réponse_ && réponse_->Visible())
    réponse_->SetFocus();
}

void relieBouton(platform::PictureBox& bouton, const common::SheetCell& cellule) {
  bouton.setBorderStyle(0);
  bouton.setWidth(cellule.width);
  bouton.setHeight(cellule.height);
  // The cell is copied into the handler, which outlives this call; the button is captured by
  // reference and must not be a temporary.
  bouton.Paint = [&bouton, cellule] { common::paintButtonCell(bouton, cellule); };
  bouton.MouseMove = [&bouton](int, int, double, double) { bouton.setBorderStyle(1); };
}

void listeSourisSeule(platform::ListBox& liste) {
  // The key code arrives by reference, and setting it to 0 cancels the key. On release only codes
  // 37 to 40, the arrows, are cancelled.
  liste.KeyDown = [](int& touche, int) { touche = 0; };
  liste.KeyPress = [](int& touche) { touche = 0; };
  liste.KeyUp = [](int& touche, int) {
    if (touche >= 37 && touche <= 40)
      touche = 0;
  };
}

// "1 250.5 kg" is gathered as "1250.5" and gives 1250.5; "12,5" stops at the comma and gives 12;
// "-5" stops at once and gives 0. A second point also ends the reading, so "1.2.3" gives 1.2.
double valeurLue(const QString& texte) {
  QString lu;
  bool point = false;
  for (const QChar c : texte) {
    if (c == u' ')
      continue;
    // isDigit also accepts digits of other scripts, so the code limit keeps only 0 to 9.
    if (c.isDigit() && c.unicode() < 128) {
      lu += c;
    } else if (c == u'.' && !point) {
      point = true;
      lu += c;
    } else {
      break;
    }
  }
  bool ok = false;
  const double v = lu.toDouble(&ok);
  return ok ? v : 0;
}

// With a comma as separator and blanks allowed, "12 500,5" passes, while "1,5 0" fails on the
// blank after the comma and "1  000" on its second blank. A sign is refused, and a lone separator
// fails for want of a digit.
bool nombreLisible(const QString& texte, QChar séparateur, bool blancs) {
  const QString t = texte.trimmed();
  bool chiffre = false, séparateurVu = false;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t.at(i);
    if (c.isDigit() && c.unicode() < 128) {
      chiffre = true;
    } else if (c == séparateur && !séparateurVu) {
      séparateurVu = true;
    } else if (c == u' ' && blancs && !séparateurVu && i > 0 && t.at(i - 1).isDigit()) {
      // a blank between two digit groups of the whole part
    } else {
      return false;
    }
  }
  return chiffre;
}

QString texteDécimal(double valeur, int chiffres) {
  // The missing 0 is added while the separator is still a point, because both tests look for one:
  // ".5" becomes "0.5" then "0,5", and "-.5" becomes "-0,5".
  QString t = platform::numberText(valeur, chiffres).trimmed();
  if (t.startsWith(u'.'))
    t.prepend(u'0');
  else if (t.startsWith(QStringLiteral("-.")))
    t.insert(1, u'0');
  point_virg(t);
  return t;
}

void point_virg(QString& texte) {
  if (const qsizetype i = texte.indexOf(u'.'); i >= 0)
    texte[i] = u',';
}

void virg_point(QString& texte) {
  if (const qsizetype i = texte.indexOf(u','); i >= 0)
    texte[i] = u'.';
}

void habilleLigneScore(platform::Label& lblScore, const QColor& fond) {
  lblScore.setAlignment(platform::vbCenter);
  lblScore.setBorderStyle(1);
  lblScore.setWordWrap(true);
  lblScore.setBackColor(fond);
  lblScore.setForeColor(platform::colours::vbCyan);
}

QString ligneScore(const QString& entreTitres, const QString& avantComptes, const QString& aprèsNom) {
  // The counts are read at the time of the call, so the line must be built again after either
  // changes.
  const Module& m = module();
  return m.NomElève() + aprèsNom + m.TitreExercice + entreTitres + m.TitreNiveau + avantComptes +
         QStringLiteral("Coups réussis : ") + platform::numberText(m.CoupsRéussis) +
         QStringLiteral(" -  Coups joués : ") + platform::numberText(m.CoupsJoués);
}

void finExercice(platform::Form& exercice) {
  exercice.Unload();
  montreÉcran(kRésultats);
}

} // namespace daribolt

namespace daribolt {

// Mode 1 is tested first, so it resumes the exercise even if modeFin is also 1. For a mode that
// matches neither, nothing happens and the frame stays open with its controls disabled.
void réponseNon(CadreMessage& boîte, int16_t mode, int16_t modeFin, platform::Form& exercice) {
  if (mode == 1)
    boîte.ferme();
  else if (mode == modeFin)
    finExercice(exercice);
}

} // namespace daribolt
