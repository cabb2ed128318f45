// Pictures of the pupil's pages for a look under a real X display (Xvfb).
// Run from a suite folder, it opens the launcher's home page with the
// pupil's pages, clicks the greeting, opens the first class when there is a
// choice, signs in the first pupil of the class with the given code, moves
// the mouse over a program picture and a newer program, opens the
// code-change frame and then the class-change frame (when the class allows
// it), and saves the screen at each step as a PNG file in the output folder
// (depart1, depart2, depart2_liste, depart2_code, depart3, depart3_survol,
// depart3_code, depart3_classe). It then ends as the launcher does.
//
// Usage: ecrans_eleve <output folder> <code>
#include "depart0.h"
#include "depart1.h"
#include "depart2.h"
#include "depart3.h"

#include "common/ecrans.h"
#include "platform/form.h"
#include "platform/process.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

QString sortie;

void photo(const QString& nom) {
  QApplication::processEvents();
  const QPixmap écran = QGuiApplication::primaryScreen()->grabWindow(0);
  écran.save(QDir(sortie).filePath(nom + ".png"));
  std::printf("%s\n", qPrintable(nom));
  std::fflush(stdout);
}

template <class Page>
Page* active() {
  return dynamic_cast<Page*>(platform::Form::ActiveForm());
}

} // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: ecrans_eleve <output folder> <code>\n");
    return 2;
  }
  sortie = QString::fromLocal8Bit(argv[1]);
  const QString code = QString::fromLocal8Bit(argv[2]);
  const QString suite = QDir::currentPath();
  platform::setSuiteFolder(suite);
  vantelo::module().DossierLanceur = suite;
  vantelo::InscritPagesÉlève();

  vantelo::depart1 accueil;
  // Each step runs a moment after the previous one, inside whatever page is
  // modal by then.
  std::vector<std::function<void()>> étapes{
      [&] {
        photo("depart1");
        accueil.picBonjour_Click();
      },
      [] {
        photo("depart2");
        auto* p = active<vantelo::depart2>();
        if (p && p->fraChoixClasse.Visible()) {
          p->DirChoixClasse.setPath(p->DirChoixClasse.List(0));
          p->lblCmdChoixClasse_Click();
        }
      },
      [] {
        photo("depart2_liste");
        if (auto* p = active<vantelo::depart2>())
          p->lstDesEleves.setListIndex(0);
      },
      [&] {
        photo("depart2_code");
        if (auto* p = active<vantelo::depart2>()) {
          p->txtEcrisCode2.setText(code);
          int entrée = 13;
          p->txtEcrisCode2_KeyPress(entrée);
        }
      },
      [] {
        photo("depart3");
        if (auto* p = active<vantelo::depart3>()) {
          p->picExer_MouseMove(3);
          p->lblCmdNew_MouseMove(5);
        }
      },
      [] {
        photo("depart3_survol");
        if (auto* p = active<vantelo::depart3>())
          p->picChangerCode_Click();
      },
      [] {
        photo("depart3_code");
        if (auto* p = active<vantelo::depart3>()) {
          p->picAnnuler_Click();
          if (p->lblCmdChangerClasse.Visible())
            p->lblCmdChangerClasse_Click();
        }
      },
      [] {
        photo("depart3_classe");
        platform::EndProgram();
      },
  };
  // Each step first plans the next one, since it may open a modal page
  // whose own event loop then runs the rest.
  std::function<void(size_t)> planifie = [&](size_t i) {
    if (i < étapes.size())
      QTimer::singleShot(1500, [&, i] {
        planifie(i + 1);
        étapes[i]();
      });
  };
  planifie(0);
  common::ensuite([&accueil] { accueil.ShowModal(); });
  common::enchaîne();
  return 0;
}
