#pragma once
// Axial families (HVB, HVM): sizes, then blade angles, thinned out per diameter for
// belt drive or per motor speed for direct drive.

#include "engine/candidatos.h"

namespace selecao {

bool BuscarAxial(ContextoSelecao& x);
// Belt drive: per diameter, the angle of best efficiency (the lowest among equals).
void MelhorAnguloPorDiametro(ContextoSelecao& x);
// Direct drive: the angles whose speed window holds the rated speed of a standard motor.
bool AnguloPorMotor(ContextoSelecao& x);

}  // namespace selecao
