/*
 * Judges a finished problem by comparing the moves played with three thresholds, and builds the
 * texts of the results page. JugeProblème settles the next work and the two success flags;
 * AvanceItem writes progress into the item string, and ProchainsProblèmes reads that string back.
 * Both use one coding: a number n is the character 64 + n, at the first position for the automatic
 * mode and at the following ones for the modules. AvanceItem raises RangPb, which JugeProblème
 * tests for the end of a module, so the judgement has to come first.
 */
#include "bilan.h"

#include "calcul.h"
#include "reglages.h"

#include "items/sarvin.h"

#include <algorithm>

namespace sarvin {
namespace {

namespace it = items::sarvin;

QString u8(const char* texte) { return QString::fromUtf8(texte); }

const QString kMarge = QStringLiteral("         ");
// The highest count a character of the item can hold (code 64 + 191 = 255).
constexpr int kCoupsMax = 191;

QString Ligne(const QString& texte) { return kMarge + texte + u'\n'; }

// 1 gives "A", 8 gives "H" and 9 gives "I", the letter that ProchainsProblèmes shows as a finished
// module.
QChar Caractère(int n) { return QChar(char16_t(64 + std::clamp(n, 0, kCoupsMax))); }

// The code of a problem by its module and number, empty outside the tables.
QString CodeDe(const Réglages& r, int module, int problème) {
  // The tables are read from index 1, while a number decoded from an item character may be 0 or
  // too large.
  if (module < 1 || module > kNbModules || problème < 1 || problème > kProblèmesParModule)
    return {};
  return r.CodeProblème[std::size_t(module)][std::size_t(problème)];
}

} // namespace

Bilan JugeProblème(const ProblèmeFini& p, const Réglages& r) {
  Bilan b;
  b.CodePb = p.CodePb;
  b.RangModulePb = p.RangModulePb;
  if (r.ChoixParElève != 1 && r.ModeTravail >= 2) {
    // From 2 upwards ModeTravail itself names the problem, eight to a module: 11 gives (11 - 2) /
    // 8 + 1 = module 2 and (11 - 2) % 8 + 1 = problem 2.
    b.RangModulePb = int16_t((r.ModeTravail - 2) / 8 + 1);
    b.CodePb = r.CodeModule[std::size_t(std::clamp<int>(b.RangModulePb, 1, kNbModules))] +
               QString::number((r.ModeTravail - 2) % 8 + 1);
  }
  b.TravailSuivant = p.PbSuivant[0];
  const int J = p.CoupsJoués, N1 = p.CoupsPb[0], N2 = p.CoupsPb[1], N3 = p.CoupsPb[2], A = r.NbErreursPermises;
  const bool finDeModule = r.ModeTravail == 1 && p.RangPb == 8;

  QString& t = b.texte;
  t = u'\n';
  if (r.ChoixParElève == 1)
    t += u8("    TU AS CHOISI TON PROBLEME.");
  else
    t += u8("         MODE DE TRAVAIL : ") +
         u8(r.ModeTravail == 0 ? "AUTOMATIQUE" : r.ModeTravail == 1 ? "module par module" : "un seul problème");
  t += u8("\n\n");
  t += u8("         MODULE  :  ") + r.NomModule[std::size_t(std::clamp<int>(b.RangModulePb, 0, kNbModules))] + u'\n';
  t += u8("         PROBLEME No  :  ") + b.CodePb.right(1) + u'\n';
  t += u8("         NOM abrégé   :  ") + b.CodePb + u8("\n\n");
  t += u8("         Nombre de coups nécessaires : ") + TexteNombre(N1) + u'\n';
  t += u8("         Nombre de coups joués       : ") + TexteNombre(J) + u8("\n\n");

  const QString enN1 = u8("Tu aurais pu trouver en ") + TexteNombre(N1) + u8(" coups.");
  bool bon = false;
  // With N1 = 3, N2 = 6, N3 = 9 and A = 3: up to 4 moves is excellent, 5 and 6 are still good, 7
  // means trying again, 8 to 10 is a result with errors, and 11 or more is lost. The tests are not
  // chained by else, so 2 moves collect both the first praise and "Excellent travail.".
  if (J < N1) {
    t += Ligne(u8("Tu as trouvé d'une façon très astucieuse!!")) + Ligne(u8("Je te félicite. "));
    bon = true;
  }
  if (J <= N1 + 1) {
    t += Ligne(u8("Excellent travail."));
    bon = true;
  }
  if (J == N1)
    t += Ligne(u8("Tu as fait un sans faute."));
  if (J == N1 + 1)
    t += Ligne(u8("Mais tu aurais pu trouver en ") + TexteNombre(N1) + u8(" coups."));
  if (N1 + 1 < J && J <= N1 + A) {
    t += Ligne(enN1);
    if (!finDeModule)
      t += Ligne(u8("Mais tu pourras faire l'exercice suivant."));
    bon = true;
  }
  if (N1 + A < J && J <= N2 + A - 2) {
    t += Ligne(enN1) + Ligne(u8("Je suis sûr que tu vas trouver juste")) + Ligne(u8("la prochaine fois."));
    b.TravailSuivant = p.PbSuivant[1];
  }
  if (N2 + A - 2 < J && J <= N3 + A - 2) {
    t += Ligne(u8("Tu as fait des erreurs.")) + Ligne(u8("Recommence en faisant plus attention."));
    b.TravailSuivant = p.PbSuivant[1];
  }
  if (J > N3 + A - 2) {
    t += Ligne(u8("Je crois que tu es complètement perdu(e)."));
    b.TravailSuivant = p.PbSuivant[1];
  }
  b.ModuleRéussi = bon && finDeModule;

  if (r.ChoixParElève == 0) {
    if (r.ModeTravail == 0) {
      // FINI1 marks that no problem follows. Going back to PbSuivant[1] keeps avance false below.
      if (b.TravailSuivant == u8("FINI1")) {
        t += u8("\n         Tu as fait le dernier problème. Bravo!");
        b.TravailSuivant = p.PbSuivant[1];
      } else {
        t += u8("\n         Prochain travail : ") + b.TravailSuivant;
      }
    } else if (r.ModeTravail == 1) {
      if (p.RangPb == 8) {
        // After the eighth problem even a good result takes PbSuivant[1], so avance stays false
        // and ModuleRéussi alone carries the success.
        b.TravailSuivant = p.PbSuivant[1];
        if (b.ModuleRéussi)
          t += u8("\n         Tu as terminé le module. Bravo!");
      } else {
        t += u8("\n         Prochain travail : ") + b.TravailSuivant;
      }
    }
  }
  // A branch that holds the pupil back has put PbSuivant[1] in TravailSuivant, so this comparison
  // must stay after all of them.
  b.avance = b.TravailSuivant != p.PbSuivant[1];
  return b;
}

Avancée AvanceItem(const QString& item, ProblèmeFini& p, const Réglages& r) {
  Avancée a{item, false};
  if (r.ChoixParElève == 1) {
    // The problem is stored as one rank over all modules: module 3, problem 5 gives 2 * 8 + 5 =
    // 21.
    const it::Choix c{(p.RangModulePb - 1) * 8 + p.RangPb, std::min<int>(p.CoupsJoués, kCoupsMax),
                      std::min<int>(p.CoupsPb[0], kCoupsMax)};
    a.plein = !it::ajouteChoix(a.item, c);
    return a;
  }
  if (r.ModeTravail > 1)
    return a;
  p.RangPb = int16_t(p.RangPb + 1);
  // Positions count from 1 and the first belongs to the automatic mode, so module letter "A" (65)
  // gives 2 and "B" gives 3. An empty letter gives 0, which the test below rejects, leaving the
  // item as it was.
  const int position = r.ModeTravail == 0 ? 1 : r.LettreModule.isEmpty() ? 0 : r.LettreModule.at(0).unicode() - 63;
  if (position >= 1 && position <= a.item.size())
    a.item[position - 1] = Caractère(p.RangPb);
  return a;
}

QString ProchainsProblèmes(const QString& item, const Réglages& r) {
  QString t = u8("\n     PROCHAINS PROBLEMES A FAIRE :\n\n");
  const int k = item.isEmpty() ? 0 : item.at(0).unicode() - 64;
  const it::Place place = it::placeDuRang(std::max(k, 0));
  t += u8("     MODE AUTOMATIQUE : ") + CodeDe(r, place.module, place.problème) +
       u8("\n\n");
  t += u8("     MODULE PAR MODULE :\n");
  for (int m = 1; m <= kNbModules; ++m) {
    // An item too short to reach this module counts as "A", its first problem.
    const QChar c = m < item.size() ? item.at(m) : QChar(u'A');
    t += u8("       - ") + r.NomModule[std::size_t(m)].leftJustified(20, u' ') + u8(": ") +
         (c == u'I' ? u8("Module terminé") : CodeDe(r, m, c.unicode() - 64)) + u'\n';
  }
  return t;
}

} // namespace sarvin
