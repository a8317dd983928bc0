#pragma once
// Sound levels of an operating point: the fan's sound law per family, the motor's
// level from the motor table, and fan and motor together.

#include "engine/candidatos.h"

namespace selecao {

// Observer distances, m, of the distance index 1 ("1 m") … 8 ("20 m").
double DistanciaLpA(int indice);
// The distance index 1..8 of a stored `DistanciaIdx` (header, configuration), which
// is the distance box's 0-based position (1 = "1.5 m").
int IndiceDistanciaGravada(int distanciaIdx);
extern const int kCorrecaoBandaMotor[8];
extern const double kDesvioBandaAxial[8];

// Sound record of a candidate or item. Source point: Ponto2 when usarPonto2, else
// Ponto3 when the fan runs at motor speed, else Ponto1. For the axial families the
// candidate's curve set and reference values are loaded again.
TRuido CalcularRuidoItem(ContextoSelecao& x, const TItem& item, bool usarPonto2);
TRuido CalcularRuido(ContextoSelecao& x, int c, bool usarPonto2);

// Axial families: the curve set (and model record, for HVB) of the candidate's rotor
// variant or, HVM, of its diameter with the set's reference diameter and speed.
void CarregarCurvasDoCandidato(ContextoSelecao& x, const TItem& item);

// Energy sum of two levels, 10 log10(10^(a/10) + 10^(b/10)).
double SomaEnergetica(double a, double b);

}  // namespace selecao
