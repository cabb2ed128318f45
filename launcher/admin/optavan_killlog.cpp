// The removal of programs that the school does not use: the executable and
// some data files of eight programs go from the install folder, and
// nothing else, wherever it is.
#include "optavan.h"

#include "apparence.h"
#include "fichiers.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"

#include <QDir>

namespace vantelo::admin {

using platform::QBColor;

namespace {

// One program of the list: its name, which the messages show too, its size as ready-made text, and
// what lblCmdKillLog_Click deletes for it.
struct Logiciel {
  const char* nom;
  const char* taille;
  // The list only points to its elements; they last because the table that holds it is static.
  std::initializer_list<const char*> fichiers;   // names and patterns, in order
};

// The executables are the programs' names in the install folder ("ziridi"
// for "ziridi.exe").
const Logiciel kLogiciels[] = {
    {"Ziridi", " 6 Mo environ", {"ziridi", "*.dep", "*.dev"}},
    {"Tirlame", " 30 Mo environ", {"tirlame", "*.tir"}},
    {"Gresk", " 3 Mo environ", {"gresk", "*.gkp", "*.grk"}},
    {"Melkavi", " 3 Mo environ", {"melkavi", "imag*.mlk"}},
    {"Vimtaro", " 2 Mo environ", {"vimtaro", "*.vmt", "*.vmp"}},
    {"Lomadri", " 4 Mo environ", {"lomadri", "*.lmd"}},
    {"Wabeline", " 28 Mo environ", {"wabeline", "*.wbn"}},
    {"Ustreni", " 27 Mo environ", {"ustreni", "*.ust"}},
};
// Taken from the table, so a new row enters the layout and the index checks without further
// change.
constexpr int kNbLogiciels = int(std::size(kLogiciels));

// Deletes the files of the install folder that the name or pattern names;
// a name that matches nothing is no failure. Throws platform::FileError.
void supprime(const QString& dossier, const QString& motif) {
  for (const QString& f : platform::listFiles(dossier, motif)) {
    const QString chemin = QDir(dossier).filePath(f);
    // Folders that match are passed over. The link test is needed because isFile follows a link to
    // its target: a link to a folder, or one whose target is gone, would otherwise be skipped.
    if (!QFileInfo(chemin).isFile() && !QFileInfo(chemin).isSymLink())
      continue;
    try {
      platform::removeFile(chemin);
    } catch (const platform::FileError& e) {
      // A file that vanished between the listing and the removal is as good as deleted. Other
      // failures go up to the caller and end the loop, with the earlier files already gone.
      if (e.kind() != platform::FileErrorKind::NotFound)
        throw;
    }
  }
}

} // namespace

void OptAvan::dessineKillLog() {
  fraKillLog.Move(0, 0, 5055, 5000);
  fraKillLog.setCaption(QStringLiteral("Supprimer des logiciels inutilisés"));
  platform::setFont(fraKillLog, kArial, 9.75, true);
  couleurs(fraKillLog, kMarine, vbWhite);
  lblKillLog.Move(120, 240, 4815, 1455);
  platform::setFont(lblKillLog, kTimes, 8.25);
  couleurs(lblKillLog, kMarine, vbWhite);
  lblKillLog.setWordWrap(true);
  // The first option is the model for the rows: fraKillLog_Click takes its left edge and height
  // for the others, and shows it only then.
  optKillLog[0].Move(360, 1800, 1935, 300);
  couleurs(optKillLog[0], kMarine, vbYellow);
  optKillLog[0].setVisible(false);
  lblTailleKillLog[0].Move(2400, 1800, 1695, 300);
  platform::setFont(lblTailleKillLog[0], kArial, 6.75);
  couleurs(lblTailleKillLog[0], kMarine, vbGreen);
  lblTailleKillLog[0].setVisible(false);
  lblCmdKillLog.Move(240, 4920, 2535, 495);
  boutonÉtiquette(lblCmdKillLog, QStringLiteral("Supprimer"), 20.25);
  couleurs(lblCmdKillLog, kMarine, vbWhite);
  // Enabled by optKillLog_Click, once there is a program to remove.
  lblCmdKillLog.setEnabled(false);
  lblCmfFermerKillLog.Move(3000, 4920, 1815, 495);
  boutonÉtiquette(lblCmfFermerKillLog, QStringLiteral("Fermer"), 20.25);
  couleurs(lblCmfFermerKillLog, kMarine, vbWhite);
}

void OptAvan::relieKillLog() {
  fraKillLog.Click = [this] { fraKillLog_Click(); };
  optKillLog.Click = [this](int i) { optKillLog_Click(i); };
  lblCmdKillLog.Click = [this] { lblCmdKillLog_Click(); };
  lblCmfFermerKillLog.Click = [this] { fraKillLog.setVisible(false); };
  fraKillLog.MouseMove = [this](int, int, double, double) {
    fraKillLog.setForeColor(QBColor(12));
    lblCmdKillLog.setForeColor(QBColor(15));
    lblCmfFermerKillLog.setForeColor(QBColor(15));
  };
  // Each handler copies the pointer l, since the loop variable is gone by the time the mouse
  // moves. The frame's handler above sets the colour back.
  for (platform::Label* l : {&lblCmdKillLog, &lblCmfFermerKillLog})
    l->MouseMove = [l](int, int, double, double) { l->setForeColor(QBColor(12)); };
}

// The opening step, also run by a click on the frame: the list keeps one
// fixed place under the warning.
void OptAvan::fraKillLog_Click() {
  fraListeClasses.setVisible(false);
  fraVoirTsElv.setVisible(false);
  fraKillLog.ZOrder(0);
  fraKillLog.setHeight(lblCmdRetour.Top() - fraKillLog.Top());
  lblKillLog.setCaption(
      kLF + QStringLiteral("La suppression de logiciels est irréversible. Donc réfléchissez bien avant de vous décider.") +
      kLF + QStringLiteral("Pour pouvoir réutiliser les logiciels supprimés, il faudra réinstaller le CD.") + kLF + kLF +
      QStringLiteral("Sélectionnez le logiciel à supprimer et cliquez sur    <Supprimer>."));
  const platform::OptionButton& premier = optKillLog[0];
  // Places come from the label and the model's height, not from where the rows stood, so a second
  // run gives the same result. With the design sizes and RapportY at 1, the first option is at 240
  // + 1455 + 60 = 1755, each next one 360 lower and the eighth at 4275; the commands then go to
  // 4275 + 600 = 4875.
  const double haut = lblKillLog.Top() + lblKillLog.Height() + 60 * common::RapportY;
  for (int i = 0; i < kNbLogiciels; ++i) {
    platform::OptionButton& o = optKillLog[i];
    o.Move(premier.Left(), haut + i * (premier.Height() + 60 * common::RapportY));
    o.setCaption(QString::fromUtf8(kLogiciels[i].nom));
    o.setVisible(true);
    platform::Label& taille = lblTailleKillLog[i];
    taille.Move(taille.Left(), o.Top());
    taille.setCaption(QString::fromUtf8(kLogiciels[i].taille));
    taille.setVisible(true);
  }
  lblCmdKillLog.setTop(optKillLog[kNbLogiciels - 1].Top() + 2 * premier.Height());
  lblCmfFermerKillLog.setTop(lblCmdKillLog.Top());
}

// Nothing is deleted here: the index is kept for lblCmdKillLog_Click, which becomes available.
void OptAvan::optKillLog_Click(int index) {
  if (index < 0 || index >= kNbLogiciels)
    return;
  IndexKillLog = index;
  lblCmdKillLog.setEnabled(true);
}

void OptAvan::lblCmdKillLog_Click() {
  if (IndexKillLog < 0 || IndexKillLog >= kNbLogiciels)
    return;
  const Logiciel& l = kLogiciels[IndexKillLog];
  const QString nom = QString::fromUtf8(l.nom);
  // Two questions stand before the first removal; an answer other than Yes, then OK, ends the
  // command with the files untouched.
  if (platform::MsgBox(QStringLiteral("Etes-vous sûr(e) de vouloir supprimer ") + nom + QStringLiteral("?"),
                       platform::vbYesNo | platform::vbExclamation, QStringLiteral("ATTENTION")) != platform::vbYes)
    return;
  if (platform::MsgBox(QStringLiteral("Vous pouvez encore éviter de supprimer ") + nom + QStringLiteral(".") + kLF + kLF +
                           QStringLiteral("Si vous cliquez sur <OK>, la suppression sera définitive."),
                       platform::vbOKCancel | platform::vbExclamation,
                       QStringLiteral("Dernière confirmation")) != platform::vbOK)
    return;
  const QString dossier = platform::suiteFolder();
  // Names go in the table's order, the executable first. A failure skips the rest and what is
  // already deleted is not put back, hence a message that speaks of an incomplete removal. The
  // command can be run again, since names that match nothing are passed over.
  try {
    for (const char* motif : l.fichiers)
      supprime(dossier, QString::fromUtf8(motif));
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("La suppression de ") + nom + QStringLiteral(" n'a pas pu être terminée :") + kLF +
                         QStringLiteral("un de ses fichiers est protégé ou utilisé."),
                     platform::vbCritical, QStringLiteral("SUPPRESSION INCOMPLETE"));
    return;
  }
  platform::MsgBox(nom + QStringLiteral(" n'est plus sur votre disque dur.") + kLF + kLF +
                       QStringLiteral("J'espère que vous ne le regretterez pas!"),
                   platform::vbOKOnly, QStringLiteral("SUPPRESSION EFFECTUEE"));
}

} // namespace vantelo::admin
