#include "sauvegarde.h"

#include "module.h"
#include "serie.h"

#include "common/reecriture.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

#include <vector>

namespace kerta {
namespace {

using platform::MsgBox;
using platform::TextFile;
using platform::u;

struct EntréeCatalogue {
  QString nom;
  QString titre;
  int16_t type = 0;
};

// The entries as they stand, fields cut at commas, nothing converted: they
// are written back as they were read.
std::vector<EntréeCatalogue> litEntrées() {
  TextFile f(kCatalogue, TextFile::Mode::Input);
  const double n = f.readNumber();
  if (n < 0 || n > 10000 || n != int(n))
    throw FichierKerta("compte hors limites");
  std::vector<EntréeCatalogue> entrées(static_cast<size_t>(n));
  for (EntréeCatalogue& e : entrées) {
    e.nom = f.readItem();
    e.titre = f.readItem();
    const double type = f.readNumber();
    if (!(type >= INT16_MIN && type <= INT16_MAX))
      throw FichierKerta("type hors limites");
    e.type = int16_t(type);
  }
  return entrées;
}

// The new entry after the entries the file holds when it is rewritten,
// read again under its lock: another machine may have added a series
// while the teacher was typing, and its entry must stay.
void ajouteAuCatalogue(const EntréeCatalogue& nouvelle) {
  common::RéécritFichier(kCatalogue, [&](TextFile& f) {
    const std::vector<EntréeCatalogue> entrées = litEntrées();
    f.printNumber(double(entrées.size() + 1));
    for (const EntréeCatalogue& e : entrées) {
      f.printLine(e.nom);
      f.printLine(e.titre);
      f.printNumber(e.type);
    }
    f.printLine(nouvelle.nom);
    f.printLine(nouvelle.titre);
    f.printNumber(nouvelle.type);
  });
}

// The title, asked until it can stand in the catalogue; empty: given up.
QString demandeTitre(ÉtatSauvegarde& é) {
  for (;;) {
    é.TitreSaisi = platform::InputBox(u("\nQuel titre donnez-vous à cette série de phrases?"),
                                      QStringLiteral("SAUVEGARDE DE LA SERIE DE PHRASES"), é.TitreSaisi);
    if (é.TitreSaisi.isEmpty())
      return {};
    const QString refus = refusTitre(é.TitreSaisi);
    if (refus.isEmpty())
      return é.TitreSaisi;
    MsgBox(refus, platform::vbOKOnly, QStringLiteral("TITRE INCORRECT"));
  }
}

bool nomPris(const std::vector<EntréeCatalogue>& entrées, const QString& nom) {
  for (const EntréeCatalogue& e : entrées)
    // The series file's name: the disk finds a file whatever the case.
    if (e.nom.trimmed().compare(nom, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// The short name, asked until one is accepted; empty: given up.
QString demandeNomAbrégé(const std::vector<EntréeCatalogue>& entrées, ÉtatSauvegarde& é) {
  for (;;) {
    é.NomAbrégéSaisi.clear();
    é.NomAbrégéSaisi =
        platform::InputBox(u("\nQuel nom abrégé donnez-vous à cette série de phrases? (8 lettres max.)"),
                           QStringLiteral("TITRE ABREGE DE LA SERIE"))
            .toUpper();
    const QString& nom = é.NomAbrégéSaisi;
    if (nom.isEmpty())
      return {};
    if (nom.size() > 8) {
      MsgBox(QStringLiteral("Le nom ne doit pas avoir plus de 8 lettres."), platform::vbOKOnly,
             QStringLiteral("NOM TROP LONG"));
    } else if (const QString refus = refusNomAbrégé(nom); !refus.isEmpty()) {
      MsgBox(refus, platform::vbOKOnly, QStringLiteral("NOM INCORRECT"));
    } else if (nomPris(entrées, nom)) {
      MsgBox(u("Nom déjà utilisé. Renommez votre série."), platform::vbOKOnly, QStringLiteral("NOM DEJA UTILISE"));
    } else if (!platform::fileExists(nom + QStringLiteral(".krt")) ||
               MsgBox(u("Un fichier ") + nom +
                          u(".krt existe déjà, sans être dans la liste des séries. Voulez-vous le remplacer ?"),
                      platform::vbYesNo | platform::vbQuestion, QStringLiteral("FICHIER EXISTANT")) == platform::vbYes) {
      return nom;
    }
  }
}

void erreurÉcriture(const QString& fichier) {
  MsgBox(u("La série n'a pas été enregistrée : le fichier ") + fichier +
             u(" est absent ou ne peut pas être écrit."),
         platform::vbOKOnly | platform::vbExclamation, QStringLiteral("ERREUR DE FICHIER"));
}

} // namespace

QString refusNomAbrégé(const QString& nom) {
  for (const QChar c : nom)
    if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_'))
      return u("Le nom abrégé ne peut contenir que des lettres, des chiffres, le tiret ou le trait bas.");
  return {};
}

QString refusTitre(const QString& titre) {
  bool contrôle = false;
  for (const QChar c : titre)
    contrôle = contrôle || c.unicode() < 32;
  if (titre.contains(QLatin1Char(',')) || titre.startsWith(QLatin1Char('"')) || contrôle)
    return u("Le titre ne doit contenir aucune virgule ni commencer par un guillemet.");
  return {};
}

bool sauveSérie(Module& m, ÉtatSauvegarde& é) {
  QString fichier = kCatalogue;
  try {
    if (m.SérieChargée != 1) {
      const std::vector<EntréeCatalogue> entrées = litEntrées();
      const QString titre = demandeTitre(é);
      if (titre.isEmpty())
        return false;
      const QString nom = demandeNomAbrégé(entrées, é);
      if (nom.isEmpty())
        return false;
      // The file before its entry: a failure leaves no entry without a file.
      fichier = nom + QStringLiteral(".krt");
      écritSérie(nom, m.série);
      fichier = kCatalogue;
      ajouteAuCatalogue({nom, titre, m.série.TypeSérie});
      m.NomCourt = nom;
      m.TitreThème = titre;
    } else {
      fichier = m.NomCourt + QStringLiteral(".krt");
      écritSérie(m.NomCourt, m.série);
    }
  } catch (const std::exception&) {
    erreurÉcriture(fichier);
    return false;
  }
  MsgBox(u("Vos phrases viennent d'être sauvegardées sous le nom de fichier : ") + m.NomCourt, platform::vbOKOnly,
         QStringLiteral("SAUVEGARDE EFFECTUEE"));
  é.SaisieEnCours = false;
  m.SérieChargée = 1;
  return true;
}

} // namespace kerta
