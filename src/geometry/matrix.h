// The four rotation matrices of the renderer.
//
// The render drivers build these once per row instead of evaluating sines
// and cosines per vertex, and the textured fills use the inverses to map a
// pixel back onto the object. Elements are floats, row by row; a matrix is
// zero until its first build and keeps its values between builds.
//   ObjectRotationMatrix         Rz(+c)Ry(+b)Rx(+a): like RotatePointXYZ
//   InverseObjectRotationMatrix  Rx(+a)Ry(+b)Rz(+c): transpose of CameraMatrix
//   CameraMatrix                 Rz(-c)Ry(-b)Rx(-a): like RotatePointXYZNegated
//   InverseCameraMatrix          Rx(-a)Ry(-b)Rz(-c): built by the renderer
//                                (render/inverse_camera_matrix.h)
#pragma once
#include <concepts>

namespace selkirn {

// p' = M p, with M11 M12 M13 the first row.
struct RotationMatrix {
  float M11 = 0, M12 = 0, M13 = 0;
  float M21 = 0, M22 = 0, M23 = 0;
  float M31 = 0, M32 = 0, M33 = 0;
};

extern RotationMatrix ObjectRotationMatrix;
extern RotationMatrix InverseObjectRotationMatrix;
extern RotationMatrix CameraMatrix;
extern RotationMatrix InverseCameraMatrix;

// Angles in degrees; each element formed in doubles and rounded when stored.
void BuildObjectRotationMatrix(double a, double b, double c);
void BuildInverseObjectRotationMatrix(double a, double b, double c);
void BuildCameraMatrix(double a, double b, double c);

// The matrix BuildObjectRotationMatrix stores, Rz(+c)Ry(+b)Rx(+a).
RotationMatrix ObjectRotationFor(double a, double b, double c);
// The inverse builders store the transpose of their partner for the same
// angles: each element of Rx Ry Rz is formed exactly as its mirror in Rz Ry Rx.
RotationMatrix Transposed(const RotationMatrix& m);

// (x2, y2, z2) := M (x, y, z), each sum added left to right in the precision
// of the coordinates passed (float elements times float or double points).
template <std::floating_point In, std::floating_point Out>
void ApplyRotationMatrix(const RotationMatrix& m, In x, In y, In z, Out& x2, Out& y2, Out& z2) {
  x2 = static_cast<Out>((m.M11 * x + m.M12 * y) + m.M13 * z);
  y2 = static_cast<Out>((m.M21 * x + m.M22 * y) + m.M23 * z);
  z2 = static_cast<Out>((m.M31 * x + m.M32 * y) + m.M33 * z);
}

template <std::floating_point In, std::floating_point Out>
void ApplyObjectRotationMatrix(In x, In y, In z, Out& x2, Out& y2, Out& z2) {
  ApplyRotationMatrix(ObjectRotationMatrix, x, y, z, x2, y2, z2);
}
template <std::floating_point In, std::floating_point Out>
void ApplyInverseObjectRotationMatrix(In x, In y, In z, Out& x2, Out& y2, Out& z2) {
  ApplyRotationMatrix(InverseObjectRotationMatrix, x, y, z, x2, y2, z2);
}
template <std::floating_point In, std::floating_point Out>
void ApplyCameraMatrix(In x, In y, In z, Out& x2, Out& y2, Out& z2) {
  ApplyRotationMatrix(CameraMatrix, x, y, z, x2, y2, z2);
}
template <std::floating_point In, std::floating_point Out>
void ApplyInverseCameraMatrix(In x, In y, In z, Out& x2, Out& y2, Out& z2) {
  ApplyRotationMatrix(InverseCameraMatrix, x, y, z, x2, y2, z2);
}

}  // namespace selkirn
