/*
 * Shows the words a class has misspelt with their error counts, alphabetically or by number of
 * errors, prints them and can erase them. Words and counts come from the shared Etat as two
 * parallel lists; each sorting button turns them into strings, lets the hidden sorted list lstDbl
 * put them in order and copies them to lstStat. Printing reads lstStat and not Etat, so a sort
 * must come first and OrdreImpression must match what the list holds. The reset empties the file,
 * then the lists in memory, and closes the form.
 */
#include "statisti.h"

#include "shell/etat.h"
#include "shell/statistiques.h"
#include "shell/textes.h"

#include "common/impression.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/printer.h"

namespace melkavi {
using platform::RGB;
namespace {

using namespace platform::colours;

constexpr int kLignesParPage = 44;

// An entry already as wide as the column still gets one blank, so two entries never run together.
QString complète(const QString& entrée, int largeur) {
  return entrée + QString(std::max<qsizetype>(1, largeur - entrée.size()), u' ');
}

} // namespace

// Two digits in base 25, the higher one first, so that sorting the text sorts the numbers: 24
// gives "AY", 25 gives "BA" and 27 gives "BC". Without the key, "10" would sort before "9". 624 is
// the last count whose two letters both stay within A to Y.
QString cléTri(int16_t compte) {
  return QString(QChar(65 + compte / 25)) + QChar(65 + compte % 25);
}

QString entréeAlpha(const QString& mot, int16_t compte) { return mot + u':' + platform::numberText(compte); }

QString entréeErreurs(const QString& mot, int16_t compte) {
  return cléTri(compte) + QStringLiteral(" > ") + entréeAlpha(mot, compte);
}

// parErreurs must agree with the way the entries were built: with true, four characters are cut
// from each one, which would eat into the words of plain alphabetical entries.
QString texteStatistiques(const QStringList& entrées, bool parErreurs, const QString& date) {
  const QString fin = QStringLiteral("\r\n");
  QString t = QStringLiteral("MELKAVI") + fin + fin + QStringLiteral("STATISTIQUES à la date du ") + date + fin + fin +
              QStringLiteral("Mots ayant été mal orthographiés et nombres cumulés d'erreurs.") + fin + fin +
              (parErreurs ? QStringLiteral("Classement par nombres décroissants d'erreurs")
                          : QStringLiteral("Classement par ordre alphabétique")) +
              fin + fin;
  for (int i = 0; i < entrées.size(); ++i) {
    // The key and " > " make five characters and four are removed, so one leading blank stays.
    // That is why the column is 26 wide here and 25 otherwise.
    const QString entrée = parErreurs ? entrées[i].mid(4) : entrées[i];
    const bool dernierDeLigne = i % 4 == 3 || i == entrées.size() - 1;
    t += dernierDeLigne ? entrée : complète(entrée, parErreurs ? 26 : 25);
    // The line break follows each fourth entry except the very last, so eight entries make two
    // lines and no empty third one.
    if (i % 4 == 3 && i != entrées.size() - 1)
      t += fin;
  }
  return t;
}

Statisti::Statisti() : platform::Form(QStringLiteral("Statisti")) {
  dessine();
  lblCmdAlpha.Click = [this] { lblCmdAlpha_Click(); };
  lblCmdNErr.Click = [this] { lblCmdNErr_Click(); };
  lblCmdImprime.Click = [this] { lblCmdImprime_Click(); };
  lblCmdRaz.Click = [this] { lblCmdRaz_Click(); };
  lblRetour.Click = [this] { lblRetour_Click(); };
  lblRetour.MouseMove = [this](int, int, double, double) { lblRetour.setBorderStyle(1); };
}

void Statisti::dessine() {
  setCaption(QStringLiteral("Statistiques"));
  setWindowState(vbMaximized);
  setControlBox(false);
  setBackColor(RGB(255, 255, 192));
  lstStat.Move(240, 240, 6360, 6600);
  lstStat.setColumns(3);
  lstStat.setVisible(false);
  platform::setFont(lstStat, QStringLiteral("Courier New"), 9, true);
  lblExplic.Move(6840, 240, 2520, 3000);
  lblExplic.setWordWrap(true);
  lblExplic.setBackStyle(0);
  platform::setFont(lblExplic, QStringLiteral("Arial"), 9, true);
  const std::pair<platform::Label*, const char*> boutons[] = {{&lblCmdAlpha, "par ordre alphabétique"},
                                                              {&lblCmdNErr, "par nombre d'erreurs"},
                                                              {&lblCmdImprime, "Imprimer"},
                                                              {&lblCmdRaz, "Remise à zéro"},
                                                              {&lblRetour, "<<<  Retour"}};
  for (int i = 0; i < 5; ++i) {
    platform::Label& l = *boutons[i].first;
    l.Move(6840, 3480 + i * 660, 2520, 495);
    l.setCaption(QString::fromUtf8(boutons[i].second));
    l.setAlignment(platform::vbCenter);
    l.setBackColor(vbBlue);
    l.setForeColor(vbWhite);
    platform::setFont(l, QStringLiteral("Arial"), 11, true);
  }
  // Printing stays disabled until one of the sorting buttons has filled the list.
  lblCmdImprime.setEnabled(false);
  // This hidden list does the sorting for both orders: the handlers add entries in the order of
  // Etat and read them back sorted.
  lstDbl.setSorted(true);
  lstDbl.setVisible(false);
}

void Statisti::Form_Load() {
  common::AdapteEcran(*this, 1);
  OrdreImpression = 0;
  lblExplic.setCaption(QStringLiteral("Vous trouverez ici ") + QString::fromUtf8(textes::kLesMots) +
                       QStringLiteral(" dans lesquels les élèves ont fait une erreur, ainsi que les nombres cumulés "
                                      "d'erreurs faites par votre classe.\n\nVous pourrez ainsi vous rendre compte "
                                      "quels sont les mots les plus difficiles et agir en conséquence.\n\nLes nombres "
                                      "d'erreurs ne vont pas au-delà de 624."));
}

void Statisti::Form_MouseMove(int, int, double, double) { lblRetour.setBorderStyle(0); }

// DernierStat() is the index of the last word, not a count: 0 means one word and a negative value
// means none. The sorting loops therefore run up to and including it.
bool Statisti::aucuneStatistique() const {
  if (état().DernierStat() >= 0)
    return false;
  platform::MsgBox(QStringLiteral("Aucune statistique n'est encore enregistrée."), platform::vbExclamation,
                   QStringLiteral("INFORMATION"));
  return true;
}

void Statisti::lblCmdAlpha_Click() {
  if (aucuneStatistique())
    return;
  const Etat& e = état();
  OrdreImpression = 0;
  lblCmdImprime.setEnabled(true);
  lstStat.Clear();
  lstStat.setVisible(true);
  lblCmdAlpha.setBackColor(platform::QBColor(2));
  lblCmdNErr.setBackColor(platform::QBColor(1));
  lstDbl.Clear();
  // The two lists are read by the same index; a missing count becomes 0, because value supplies a
  // default.
  for (int i = 0; i <= e.DernierStat(); ++i)
    lstDbl.AddItem(entréeAlpha(e.MotsStat[i], e.NbErrStat.value(i)));
  for (int i = 0; i < lstDbl.ListCount(); ++i)
    lstStat.AddItem(lstDbl.List(i));
}

void Statisti::lblCmdNErr_Click() {
  if (aucuneStatistique())
    return;
  const Etat& e = état();
  lblExplic.setCaption(QStringLiteral("\nLes 2 lettres majuscules situées à gauche des mots n'ont aucune "
                                      "signification. Elles servent seulement au classement des mots."));
  lblCmdImprime.setEnabled(true);
  lblCmdAlpha.setBackColor(platform::QBColor(1));
  lblCmdNErr.setBackColor(platform::QBColor(2));
  OrdreImpression = 1;
  lstStat.Clear();
  lstDbl.Clear();
  for (int i = 0; i <= e.DernierStat(); ++i)
    lstDbl.AddItem(entréeErreurs(e.MotsStat[i], e.NbErrStat.value(i)));
  // The sort is ascending, so reading it backwards puts the largest counts first. Words with the
  // same count come out in reverse alphabetical order as a result.
  for (int i = lstDbl.ListCount() - 1; i >= 0; --i)
    lstStat.AddItem(lstDbl.List(i));
  lstStat.setVisible(true);
}

// Prints the entries as they stand on the screen, in the order last chosen. The text is captured
// by reference, so the printing callback must run before this method returns.
void Statisti::lblCmdImprime_Click() {
  QStringList entrées;
  for (int i = 0; i < lstStat.ListCount(); ++i)
    entrées << lstStat.List(i);
  if (entrées.isEmpty())
    return;
  const QString texte =
      texteStatistiques(entrées, OrdreImpression == 1, platform::Clock::ShortDate());
  lblCmdImprime.setMousePointer(platform::vbHourglass);
  if (common::ImprimantePrête())
    common::DocumentImprimé::imprime([&texte](common::DocumentImprimé& d) {
    platform::Printer& imprimante = d.imprimante();
    auto police = [&imprimante] {
      imprimante.Font = QFont(QStringLiteral("Courier New"), 10);
      imprimante.Font.setUnderline(true);
    };
    imprimante.Font = QFont(QStringLiteral("Courier New"), imprimante.Font.pointSizeF());
    d.Print();
    police();
    const QStringList lignes = texte.split(QStringLiteral("\r\n"));
    for (int i = 0; i < lignes.size(); ++i) {
      // A new page after every 44th line, or sooner on a page too short
      // for a line and its empty line.
      const bool pleine = imprimante.CurrentY + 2 * imprimante.TextHeight(QStringLiteral("M")) > imprimante.ScaleHeight();
      if (i > 0 && (i % kLignesParPage == 0 || pleine)) {
        d.NewPage();
        police();
      }
      d.Print(lignes[i]);
      d.Print();
    }
  });
  lblCmdImprime.setMousePointer(platform::vbDefault);
}

void Statisti::lblCmdRaz_Click() {
  if (platform::MsgBox(QStringLiteral("Si vous cliquez sur < OUI >, vous allez supprimer les statistiques enregistrées."),
                       platform::vbYesNo | platform::vbExclamation, QStringLiteral("REMISE A ZERO ?")) != platform::vbYes)
    return;
  if (platform::MsgBox(QStringLiteral("Etes-vous sûr(e) de bien vouloir supprimer ces statistiques ?"),
                       platform::vbYesNo | platform::vbExclamation,
                       QStringLiteral("DERNIER MESSAGE AVANT SUPPRESSION")) != platform::vbYes)
    return;
  try {
    const QString chemin = QString::fromUtf8(kStatMlk);
    platform::FileLock verrou(chemin, true);
    // Opening for output empties the file, so closing it at once is enough to erase the
    // statistics. The lock is taken beforehand and held to the end of the block.
    platform::TextFile f(chemin, platform::TextFile::Mode::Output);
    f.close();
  } catch (const platform::FileError&) {
  }
  lstStat.Clear();
  lstDbl.Clear();
  Etat& e = état();
  // Words and counts are matched by index, so both lists are emptied together.
  e.MotsStat.clear();
  e.NbErrStat.clear();
  lblRetour_Click();
}

void Statisti::lblRetour_Click() { Unload(); }

} // namespace melkavi
