#pragma once
// Natural cubic spline: a piecewise cubic through the given points with continuous
// first and second derivatives and the second derivative zero at both ends.

#include <vector>

namespace selecao {

class SplineNatural {
 public:
  // xs strictly increasing, as many ys; at least two points.
  SplineNatural(const std::vector<double>& xs, const std::vector<double>& ys);
  // Value at x; outside the points the end cubics continue.
  double operator()(double x) const;

 private:
  std::vector<double> x_, y_, m_;  // m_: second derivative at each point
};

}  // namespace selecao
