/*
 * Shows the series of the chosen tense and passes the pupil's choice on through the shared Module,
 * which is filled in before the form unloads and Travail is asked for. Form_Activate sets
 * DébutBloc first, because montreSéries needs it to find the pupil's letter for a series. The two
 * lists run in parallel: row i of lstMess is the status of row i of lstTitres. The click on a
 * title reads the score back out of that status text, so TexteStatut and ScoreDuStatut must agree
 * on its layout.
 */
#include "choixex.h"

#include "donnees.h"
#include "module.h"
#include "travail.h"

#include "common/ecrans.h"
#include "common/finresultats.h"
#include "common/scaling.h"
#include "common/titlescreen.h"
#include "common/survols.h"
#include "items/vaziruv.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace present {
namespace {

using platform::QBColor;
using platform::RGB;
using platform::u;
using namespace platform::colours;

const QString kTitreTest = QStringLiteral("Test de départ");

void bouton(platform::Label& l, double left, const char* texte) {
  l.Move(left, 1560, 1335, 495);
  l.setCaption(QString::fromUtf8(texte));
  l.setAlignment(platform::vbCenter);
  platform::setFont(l, QStringLiteral("Arial"), 18, true);
  l.setBackColor(vbGreen);
  l.setForeColor(QBColor(9));
}

} // namespace

// Two of the statuses are fixed texts and return at once; a finished series falls out of the
// switch and gets its score. A score of 15 gives "> FAIT  15/20)", one of 7 gives "> FAIT  7/20) >
// A refaire", since it is under 10.
QString TexteStatut(QChar lettre) {
  const items::vaziruv::État é = items::vaziruv::statut(QString(lettre), 1);
  switch (é.statut) {
  case items::vaziruv::Statut::PasFait:
    return QStringLiteral("> Pas fait");
  case items::vaziruv::Statut::AFaire:
    return QStringLiteral("> A faire absolument");
  case items::vaziruv::Statut::Fait:
    break;
  }
  QString t = QStringLiteral("> FAIT ") + platform::numberText(é.score) + QStringLiteral("/20)");
  if (é.score < 10)
    t += QStringLiteral(" > A refaire");
  return t;
}

// The score is the two characters before the "/". In "> FAIT  15/20)" the "/" is at index 10, so
// characters 8 and 9 give 15; in "> FAIT  7/20)" they are a blank and 7, and trimming gives 7. The
// other texts have no "FAIT" at index 2 and give -1.
int ScoreDuStatut(const QString& texte) {
  const qsizetype barre = texte.indexOf(u'/');
  if (texte.mid(2, 4) != QStringLiteral("FAIT") || barre < 2)
    return -1;
  return texte.mid(barre - 2, 2).trimmed().toInt();
}

ChoixEx::ChoixEx() : platform::Form(QStringLiteral("ChoixEx")) {
  setCaption(QStringLiteral("VAZIRUV - 2 - Choix de l'exercice"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(vbCyan);

  lblTempChoi.Move(120, 120, 3495, 1215);
  lblTempChoi.setBackColor(vbGreen);
  lblTempChoi.setForeColor(vbBlue);
  lblTempChoi.setAlignment(platform::vbCenter);
  platform::setFont(lblTempChoi, QStringLiteral("Arial"), 18, true);
  lblTempChoi.setVisible(false);

  fraTestFait.Move(120, 120, 3495, 2415);
  fraTestFait.setCaption(u("Test de départ ?"));
  platform::setFont(fraTestFait, QStringLiteral("Arial"), 12, true);
  fraTestFait.setBackColor(vbGreen);
  fraTestFait.setVisible(false);
  lblTestFait.Move(120, 360, 3255, 975);
  lblTestFait.setBackColor(vbGreen);
  lblTestFait.setAlignment(platform::vbCenter);
  platform::setFont(lblTestFait, QStringLiteral("Arial"), 8.25, true);
  bouton(lblcmdOuiTestFait, 240, "O U I");
  bouton(lblcmdNonTestFait, 1920, "N O N");

  lblExplic.Move(120, 2640, 3495, 3015);
  lblExplic.setBackColor(RGB(0, 0, 128));
  lblExplic.setForeColor(vbWhite);
  lblExplic.setAlignment(platform::vbCenter);
  platform::setFont(lblExplic, QStringLiteral("Arial"), 9.75, true);
  lblExplic.setVisible(false);

  fraChoixEx.Move(3840, 0, 5535, 6990);
  fraChoixEx.setCaption(QStringLiteral("Choix  de  l'exercice"));
  platform::setFont(fraChoixEx, QStringLiteral("Arial"), 14.25, true);
  fraChoixEx.setBackColor(vbGreen);
  fraChoixEx.setVisible(false);
  lstTitres.Move(240, 360, 2655, 6540);
  lstTitres.setBackColor(vbYellow);
  lstMess.Move(3000, 360, 2415, 6540);
  lstMess.setBackColor(vbGreen);
  for (platform::ListBox* l : {&lstTitres, &lstMess})
    platform::setFont(*l, QStringLiteral("Arial"), 9.75);

  picRetour.Move(240, 6120);
  picRetour.setBorderStyle(0);
  picRetour.setBackColor(vbCyan);
  common::relieRetour(picRetour, [this] { Unload(); });

  lblcmdOuiTestFait.Click = [this] { lblcmdOuiTestFait_Click(); };
  lblcmdNonTestFait.Click = [this] { lblcmdNonTestFait_Click(); };
  common::relieSurvols(fraTestFait, {&lblcmdOuiTestFait, &lblcmdNonTestFait});
  lstTitres.Click = [this] { lstTitres_Click(); };
  // Keys are set to 0 so that the keyboard cannot move the selection and open a series; the choice
  // is made with the mouse.
  lstTitres.KeyDown = [](int& key, int) { key = 0; };
  lstTitres.KeyPress = [](int& key) { key = 0; };
}

void ChoixEx::Form_Activate() {
  common::AdapteEcran(*this, 1);
  Module& m = module();
  const int temps = numéroTemps(m.TempsChoisi);
  lblTempChoi.setCaption((m.choix.TempsImposé != 0 ? u("Temps imposé") : QStringLiteral("TEMPS CHOISI")) + u'\n' +
                         m.TempsChoisi);
  lblTempChoi.setVisible(true);
  // The block start counts from 1. A tense that numéroTemps does not number (below 1) starts at 1
  // instead of indexing the table at -1.
  m.DébutBloc = int16_t(temps >= 1 ? items::vaziruv::kDébutsTemps[std::size_t(temps - 1)] : 1);
  // The test frame and the tense label share the same corner of the form, so one is hidden when
  // the other shows. A progress text that begins with B goes straight to the series; otherwise
  // montreSéries waits for the answer N O N.
  if (temps == 1) {
    fraTestFait.setVisible(true);
    lblTempChoi.setVisible(false);
    if (m.ProgrèsVazuriz().startsWith(u'B')) {
      montreSéries();
      return;
    }
    lblTestFait.setCaption(u("Au début, VAZIRUV propose un test de départ.\nIl est vivement conseillé de le faire.\n"
                             "Veux-tu le faire ?"));
    return;
  }
  montreSéries();
}

void ChoixEx::lblcmdNonTestFait_Click() { montreSéries(); }

void ChoixEx::montreSéries() {
  Module& m = module();
  fraChoixEx.setVisible(true);
  fraTestFait.setVisible(false);
  lstTitres.Clear();
  lstMess.Clear();
  QStringList titres;
  try {
    titres = ListeSéries(m.TempsChoisi);
  } catch (const DonnéesIllisibles& e) {
    // After the message the method goes on with no titles: both lists stay empty and NbSéries
    // becomes 0.
    platform::MsgBox(e.message(), platform::vbExclamation);
  }
  // The item holds places for so many series only.
  const int places = items::vaziruv::kPlacesTemps[std::size_t(std::max(0, numéroTemps(m.TempsChoisi) - 1))];
  // Titles beyond the places are dropped, so that a row cannot reach into the letters of the next
  // tense.
  titres = titres.mid(0, places);
  m.NbSéries = int16_t(titres.size());
  for (int k = 1; k <= titres.size(); ++k) {
    lstTitres.AddItem(titres[k - 1]);
    // Both the block start and k count from 1, hence the - 1 here and again for at(). With a block
    // start of 11, the third title has position 13 and reads index 12. A progress text too short
    // for the position counts as the letter A.
    const int position = m.DébutBloc + k - 1;
    lstMess.AddItem(TexteStatut(position <= m.ProgrèsVazuriz().size() ? m.ProgrèsVazuriz().at(position - 1) : u'A'));
  }
  // The first row of the present is the start test, so its status text is replaced. The new text
  // has no "FAIT" at index 2, and ScoreDuStatut gives -1 for it: the click asks no question.
  if (m.TempsChoisi == kPrésent && lstMess.ListCount() > 0)
    lstMess.setList(0, m.ProgrèsVazuriz().startsWith(u'A') ? QStringLiteral("> A faire absolument")
                                                           : u("> Test de départ fait"));
  if (m.choix.TempsImposé != 0)
    return;
  lblExplic.setCaption(u("\n\nEXPLICATIONS\n\nClique dans le cadre jaune pour faire ton choix.\n\n"
                         "Je te conseille de tenir compte des appréciations fournies pour chaque exercice dans le "
                         "cadre vert.\n\nBon courage."));
  lblExplic.setVisible(true);
}

void ChoixEx::lblcmdOuiTestFait_Click() {
  Module& m = module();
  fraTestFait.setVisible(false);
  m.NumSérie = 1;
  m.TitreSérie = kTitreTest;
  Unload();
  common::ensuiteMontre<Travail>();
}

void ChoixEx::lstTitres_Click() {
  Module& m = module();
  const int rang = lstTitres.ListIndex();
  if (rang < 0)
    return;
  m.NumSérie = int16_t(rang + 1);
  // Unless the option allows a series to be done again, a score of 15 or more asks for
  // confirmation; 14 does not.
  if (!m.concours.param.options.refaireUneSérie) {
    if (ScoreDuStatut(lstMess.List(rang)) > 14 &&
        platform::MsgBox(u("Tu as déjà fait cette série.\n\nTon score étant supérieur à 14, je te conseille de "
                           "faire une autre série.\n\nMais si tu veux quand même la refaire, clique sur <OK>."),
                         platform::vbInformation | platform::vbOKCancel,
                         QStringLiteral("SERIE DEJA FAITE")) == platform::vbCancel) {
      // The refused row is deselected, so no title looks chosen while the form stays open.
      lstTitres.setListIndex(-1);
      return;
    }
  }
  m.TitreSérie = lstTitres.List(rang);
  Unload();
  common::ensuiteMontre<Travail>();
}

void ChoixEx::Form_Paint() { common::paintTitleBackground(*this); }

void ChoixEx::Form_MouseMove(int, int, double, double) { picRetour.setBorderStyle(0); }

} // namespace present
