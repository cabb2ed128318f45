#include "results/decoders/celdoran_vosquil.h"

#include "results/decoders/outils_b.h"
#include "results/resultvt2.h"
#include "results/visionneur.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace vantelo::resultats {

using namespace outilsB;
namespace {

using platform::FileError;
using platform::FileErrorKind;
using platform::TextFile;

constexpr int kExercicesParModule = 20;
constexpr int kLargeurExercice = 45;

bool finDeFichier(const FileError& e) { return e.kind() == FileErrorKind::PastEnd; }

// The module names, after the item "$LISTEMODULES": their count, then
// each name, module 1 first.
QStringList modules() {
  TextFile f(kDonnéesCeldoran, TextFile::Mode::Input);
  while (f.readItem() != QLatin1String("$LISTEMODULES")) {
  }
  QStringList noms;
  for (int i = 0, n = EntierLu(f); i < n; ++i)
    noms.append(f.readItem());
  return noms;
}

// A module's exercise names: after the line "$" and its name, their
// count, then one a line.
QStringList exercices(const QString& module) {
  TextFile f(kDonnéesCeldoran, TextFile::Mode::Input);
  const QString marque = u'$' + module;
  while (f.readLine() != marque) {
  }
  QStringList noms;
  for (int i = 0, n = EntierLu(f); i < n; ++i)
    noms.append(f.readLine());
  return noms;
}

// The lines of every module block of the item: the module's name, then
// each exercise done with its rate of success.
struct Modules {
  QString lignes;
  int parfaits = 0; // done at 100 %
  int achevés = 0;  // done below 100 %
};

// A data file that ends too soon ends the lines there; any other failure
// goes to the caller.
Modules lignesDesModules(const QString& donnée, const QStringList& noms, const QString& fl) {
  Modules m;
  try {
    // A block beyond the module list has no module to show.
    for (qsizetype début = 0; début < donnée.size() && début / kExercicesParModule < noms.size();
         début += kExercicesParModule) {
      const QString& nom = noms[début / kExercicesParModule];
      m.lignes += fl + nom.toUpper() + fl;
      const QStringList exos = exercices(nom);
      for (int i = 1; i <= kExercicesParModule; ++i) {
        const qsizetype position = début + i;
        const QChar c = CaractèreÀ(donnée, position);
        if (c == u'A')
          continue;
        const QString exercice = (i <= exos.size() ? exos[i - 1] : QString()).leftJustified(kLargeurExercice);
        if (c == u'@') {
          m.lignes += exercice + QStringLiteral(" : fait à 100%") + fl;
          ++m.parfaits;
        } else {
          m.lignes += exercice + QStringLiteral(" : fait à ") +
                      TexteSigné(ValeurCaractère(donnée, position, 66)) + u'%' + fl;
          ++m.achevés;
        }
      }
    }
  } catch (const FileError& e) {
    if (!finDeFichier(e))
      throw;
  }
  return m;
}

struct TextesVosquil {
  QStringList titres;
  int n = 0;
};

TextesVosquil textesVosquil() {
  TextFile f(kTextesVosquil, TextFile::Mode::Input);
  f.readItem();
  TextesVosquil t;
  t.n = EntierLu(f);
  for (int i = 0; i < t.n; ++i) {
    t.titres.append(f.readItem());
    f.readItem();
  }
  return t;
}

// The titles of the texts marked "B", in list order.
QStringList textesFaits(const QString& donnée, const TextesVosquil& t) {
  QStringList faits;
  for (int i = 1; i <= t.titres.size(); ++i)
    if (CaractèreÀ(donnée, i) == u'B')
      faits.append(t.titres[i - 1]);
  return faits;
}

QString ligneVosquil(qsizetype faits, int n) {
  return QStringLiteral("Nombre de Vosquil faits : ") + TexteSigné(faits) + QStringLiteral(" sur") +
         TexteSigné(n);
}

// Their not-worked line ends with a blank.
QString sansTravail(const QString& nom, const QString& ligneProgramme, const QString& fl) {
  return TexteÀLÉlève(nom, {QStringLiteral("     Tu n'as pas encore travaillé "), ligneProgramme}, fl);
}

} // namespace

QString BilanCeldoran::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& fl = travail.FinLigne;
  travail.nouvelExercice(QStringLiteral("CELDORAN"));
  // A module list cut short shows no module; without its data file the
  // section keeps its title and an empty summary, and shows nothing.
  Modules m;
  try {
    m = lignesDesModules(section.donnée, modules(), fl);
  } catch (const FileError& e) {
    if (!finDeFichier(e))
      return QString();
  }
  const QString bloc = fl + fl + QStringLiteral("  Celdoran          ") + fl + fl + m.lignes + fl + Règle();

  // This summary ends with its own line end.
  const QString bilan = QStringLiteral("Ex. réussis à 100% :") + TexteSigné(m.parfaits) +
                        QStringLiteral("      Ex. achevés (moins de 100%) :") + TexteSigné(m.achevés) + fl;
  travail.BilansEx[travail.NbEx] = bilan;
  travail.BilansElève += QStringLiteral("      : ") + bilan;
  return bloc;
}

QString BilanVosquil::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& fl = travail.FinLigne;
  travail.nouvelExercice(QStringLiteral("VOSQUIL"));
  const TextesVosquil t = textesVosquil();
  const QStringList faits = textesFaits(section.donnée, t);
  QString bloc = fl + fl + QStringLiteral("  VOSQUIL          ") + fl + fl;
  for (const QString& titre : faits)
    bloc += titre + fl;
  bloc += fl + ligneVosquil(faits.size(), t.n) + fl + Règle();
  travail.publieBilan(QStringLiteral("Textes faits :") + TexteSigné(faits.size()) + QStringLiteral(" sur") +
                      TexteSigné(t.n));
  return bloc;
}

void BilanVT2Celdoran::Bilan(RésultVT2& f) const {
  const QString& fl = f.FinLigneVT2;
  const QString nom = NomÉlèveConnecté();
  f.txtRésVT2.setText(QString());
  f.txtRésVT2.setFontSize(f.TailleTexteVT2 - 4);
  if (f.DonnéesVT2.isEmpty()) {
    f.txtRésVT2.setText(sansTravail(nom, QStringLiteral("     sur < Celdoran >."), fl));
    return;
  }

  // The item of the file's first section of the key.
  QString donnée;
  try {
    const QStringList lignes = LignesEntières(FichierÉlève(DossierClasseConnectée(), nom));
    const qsizetype clé = lignes.indexOf(QStringLiteral("CELDORAN"));
    if (clé >= 0 && clé + 1 < lignes.size())
      donnée = lignes[clé + 1];
  } catch (const FileError&) {
    f.txtRésVT2.setText(QString());
    platform::MsgBox(nom + QStringLiteral(" n'a pas commencé <Celdoran>."), platform::vbInformation);
    return;
  }

  QStringList noms;
  try {
    noms = modules();
  } catch (const std::exception&) {
    platform::MsgBox(QStringLiteral("Impossible de donner ces résultats."), platform::vbExclamation);
    return;
  }

  Modules m;
  try {
    m = lignesDesModules(donnée, noms, fl);
  } catch (const std::exception&) {
    return;
  }
  f.txtRésVT2.setText(f.txtRésVT2.Text() + m.lignes + fl + fl +
                      QStringLiteral("   Nombre total d'exercices faites : ") +
                      TexteSigné(m.parfaits + m.achevés) + QStringLiteral(" sur 150."));
}

void BilanVT2Vosquil::Bilan(RésultVT2& f) const {
  const QString& fl = f.FinLigneVT2;
  const QString nom = NomÉlèveConnecté();
  try {
    f.txtRésVT2.setText(QString());
    f.txtRésVT2.setFontSize(f.TailleTexteVT2 - 4);
    if (f.DonnéesVT2.isEmpty()) {
      f.txtRésVT2.setText(sansTravail(nom, QStringLiteral("     sur < Vosquil >."), fl));
      return;
    }
    const TextesVosquil t = textesVosquil();
    const QStringList faits = textesFaits(f.DonnéesVT2, t);
    QString texte = fl + QStringLiteral("VOSQUIL  -  ") + nom + QStringLiteral("     Textes faits au ") +
                    platform::Clock::ShortDate() + fl + fl;
    for (const QString& titre : faits)
      texte += titre + fl;
    texte += fl + ligneVosquil(faits.size(), t.n);
    f.txtRésVT2.setText(texte);
    f.txtRésVT2.setVisible(true);
  } catch (const std::exception&) {
    platform::MsgBox(QStringLiteral("Impossible de lire ces résultats."), platform::vbCritical);
  }
}

} // namespace vantelo::resultats
