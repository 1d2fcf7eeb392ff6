/*
 * Declares the form class and the global pointer its constructor sets.
 */
#pragma once
// The victory-conditions window.
#include "platform/qt/Forms.h"

class TForm10 : public plat::TForm {
  Q_OBJECT
public:
  TForm10();
};

extern TForm10* Form10;
