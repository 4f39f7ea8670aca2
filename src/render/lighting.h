// The lighting formula of the renderer: one directional light, two-sided.
//
// Each routine lights a surface colour (R, G, B, 0..255, in/out) from a unit
// normal N, a unit vector V towards the eye and the unit light direction L:
//   c = N.L; diffuse 1.1c; reflection r = 2cN - L; highlight 0.8 (r.V)^6
//   when r.V >= 0, white; constant +10; and a floor at 0.3 of the input
//   when all three channels fell below it.
// The variants differ as their comments say. Nothing is normalised and the
// result is not clamped (the fills do that). They are inline: the shaded
// fills call one of them for every pixel.
#pragma once
#include <algorithm>

namespace selkirn {

namespace lighting_detail {
inline double Pow6(double s) {
  const double s3 = s * s * s;
  return s3 * s3;
}
// The colour's diffuse factor 1.1c, the highlight 0.8 (r.V)^6 where the
// reflected light faces the eye, and the ambient 10.
inline void DiffuseSpecularAmbient(double c, double nx, double ny, double nz, double vx, double vy, double vz,
                                   double lx, double ly, double lz, double& r, double& g, double& b) {
  const double k = 1.1 * c;
  r *= k, g *= k, b *= k;
  const double s = (2 * c * nx - lx) * vx + (2 * c * ny - ly) * vy + (2 * c * nz - lz) * vz;
  if (s >= 0) {
    const double h = 0.8 * Pow6(s);
    r += h, g += h, b += h;
  }
  r += 10, g += 10, b += 10;
}

}  // namespace lighting_detail

// The light behind the surface (c < 0) is negated in the caller's
// variables, so the surface is lit from whichever side the light is on.
inline void ShadeColor(double nx, double ny, double nz, double vx, double vy, double vz, double& lx,
                       double& ly, double& lz, double& r, double& g, double& b) {
  const double r0 = r, g0 = g, b0 = b;
  double c = nx * lx + ny * ly + nz * lz;
  if (c < 0) {
    lx = -lx, ly = -ly, lz = -lz;
    c = nx * lx + ny * ly + nz * lz;
  }
  lighting_detail::DiffuseSpecularAmbient(c, nx, ny, nz, vx, vy, vz, lx, ly, lz, r, g, b);
  if (r < 0.3 * r0 && g < 0.3 * g0 && b < 0.3 * b0) r = 0.3 * r0, g = 0.3 * g0, b = 0.3 * b0;
}

// The normal is negated in the caller's variables first; the light is
// negated when c <= 0; no floor.
inline void ShadeColorNegatedNormal(double& nx, double& ny, double& nz, double vx, double vy, double vz,
                                    double& lx, double& ly, double& lz, double& r, double& g, double& b) {
  nx = -nx, ny = -ny, nz = -nz;
  double c = nx * lx + ny * ly + nz * lz;
  if (c <= 0) {
    lx = -lx, ly = -ly, lz = -lz;
    c = nx * lx + ny * ly + nz * lz;
  }
  lighting_detail::DiffuseSpecularAmbient(c, nx, ny, nz, vx, vy, vz, lx, ly, lz, r, g, b);
}

// Single precision, for the textured quads: a back-lit surface (c < 0) is
// dimmed to 0.4; a lit one gets 1.6c, but never less than the back's 0.4
// (else the lit side would darken to black just before the terminator),
// and a sharp highlight 0.9 (r.V)^16; +0.3 in both cases. Only the colour
// changes.
inline void ShadeColorSpecular16(float nx, float ny, float nz, float vx, float vy, float vz, float lx, float ly,
                                 float lz, float& r, float& g, float& b) {
  constexpr float kBack = 0.4f;
  const float c = nx * lx + ny * ly + nz * lz;
  if (c < 0) {
    r *= kBack, g *= kBack, b *= kBack;
  } else {
    const float k = std::max(1.6f * c, kBack);
    r *= k, g *= k, b *= k;
    const float s = (2 * c * nx - lx) * vx + (2 * c * ny - ly) * vy + (2 * c * nz - lz) * vz;
    if (s >= 0) {
      float p = s * s;  // s^2, ^4, ^8, ^16
      p *= p, p *= p, p *= p;
      const float h = 0.9f * p;
      r += h, g += h, b += h;
    }
  }
  r += 0.3f, g += 0.3f, b += 0.3f;
}

}  // namespace selkirn
