#pragma once
// A Kerta test works in the newer programs' test folder (the suite
// settings, LEA's results file with another program's section in the class
// folder "résultats/CM1", a private clipboard, a design-size screen,
// recorded boxes, starts and ends) with Kerta's own files: its settings, a
// catalogue of three small series (loose sentences, a story, sense
// questions) with their files and the exercise names; its clock moves half
// a second at each read, and Kerta's state is reset.
#include "kerta1.h"
#include "module.h"
#include "phrases.h"
#include "serie.h"

#include "common/ecrans.h"
#include "items/kerta.h"

#include "programtest.h"

#include "platform/clock.h"
#include "platform/textcodec.h"

#include <gtest/gtest.h>

#include <memory>

namespace kerta::test {

using testing_support::kAutreSection;

class KertaTest : public testing_support::ProgrammeTest<Kerta1> {
protected:
  KertaTest() : ProgrammeTest({}, 0.5f) {}

  void remetÀZéro() override {
    module().reset();
    // A fixed sequence left by a test would make the next test's draws
    // without repetition endless.
    platform::Random::reset();
  }

  void SetUp() override {
    ProgrammeTest::SetUp();
    write("systeme.krt", "KERTA\r\n 1 \r\n 27 \r\n 8 \r\n 9 \r\n 50 \r\nVersion\r\nfin\r\n");
    écrisUtf8("nomsexer.krt", " 8 \r\n\"Reconstitution de phrases\"\r\n\"Finir une phrase\"\r\n\"Les mots effacés\"\r\n"
                              "\"Flash ( lecture rapide )\"\r\n\"Phrases à décoder\"\r\n\"Les mots mélangés\"\r\n"
                              "\"Phrases mélangées\"\r\n\"Questions de sens\"\r\n");
    écrisUtf8("catalog.krt", " 3 \r\nCHATS\r\nLes chats\r\n 0 \r\nPOMME\r\nLa pomme\r\n 1 \r\nSENS\r\nComprendre\r\n 3 \r\n");
    écrisUtf8("CHATS.krt", " 0 \r\n 2 \r\n"
                           "\"Le \",\" dort sur le lit.\", 1 ,\"chat\",\"chien\", 1 ,\"vite\"\r\n"
                           "\"Il y a un \",\", dit Zoé.\", 0 ,\"oiseau\", 2 ,\"mer\",\"pain\"\r\n");
    écrisUtf8("POMME.krt", " 1 \r\n 3 \r\n"
                           "\"Une \",\" tombe.\", 0 ,\"pomme\", 0 \r\n"
                           "\"Un \",\" la mange.\", 0 ,\"ver\", 0 \r\n"
                           "\"Il \",\" bien.\", 0 ,\"dort\", 0 \r\n");
    écrisUtf8("SENS.krt", " 3 \r\n 1 \r\n"
                          "\"Le soleil brille.\", 1 ,\"Que fait le soleil ?\",\"Il brille.\",\"Il pleut.\",\"Il dort.\","
                          "\"Il court.\",\"Il chante.\",\"Il mange.\"\r\n");
  }

  void écrisUtf8(const QString& nom, const char* texte) { write(nom, platform::toCp1252(QString::fromUtf8(texte))); }
};

} // namespace kerta::test

namespace kerta::test {

// A sentence cut as the exercise forms cut it.
inline PhraseCourante coupée(const QString& phrase) {
  Module& m = module();
  m.phrase = PhraseCourante{};
  m.phrase.PhraseCourante = phrase;
  DécoupePh(m);
  return m.phrase;
}

// An exercise form opened on a series of the fixture at a level letter for
// its exercise, as the choice form leaves the module.
class ExerciceTest : public KertaTest {
protected:
  template <class F>
  F& ouvre(int exercice, const QString& série, QChar lettre) {
    return static_cast<F&>(ouvreForme(std::make_unique<F>(), exercice, série, lettre));
  }
  platform::Form& ouvreForme(std::unique_ptr<platform::Form> forme, int exercice, const QString& série, QChar lettre) {
    Module& m = module();
    m.RésultKerta() = items::kerta::nouveau(lettre);
    m.NomCourt = série;
    EXPECT_EQ(chargeSérie(m), Chargement::Chargée) << série.toStdString();
    m.NoExercice = int16_t(exercice);
    m.TitreThème = QStringLiteral("Les chats");
    m.NomExercice = QStringLiteral("Exercice");
    forme_ = std::move(forme);
    forme_->Load();
    forme_->Show();
    forme_->Form_Activate();
    return *forme_;
  }
  void TearDown() override {
    forme_.reset();
    common::oublieÉcranNommé();
    KertaTest::TearDown();
  }
  std::unique_ptr<platform::Form> forme_;
};

} // namespace kerta::test
