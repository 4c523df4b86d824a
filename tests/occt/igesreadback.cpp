// An independent reader of the IGES files "wiges" writes: Open CASCADE reads
// the file; its entity count, its face count and points of its first face
// must be as written.
//   igesreadback FILE ENTITIES FACES [S T X Y Z]...
// (S, T) a point of the face's parameter range as fractions 0..1 of it, (X,
// Y, Z) the point expected there, in millimetres: the files are in inches
// (units flag 1), which Open CASCADE converts.
#include <BRepAdaptor_Surface.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <IGESControl_Reader.hxx>
#include <Interface_InterfaceModel.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>

#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 4 || (argc - 4) % 5 != 0) {
    std::fprintf(stderr, "usage: igesreadback FILE ENTITIES FACES [S T X Y Z]...\n");
    return 2;
  }
  IGESControl_Reader reader;
  if (reader.ReadFile(argv[1]) != IFSelect_RetDone) {
    std::fprintf(stderr, "%s: not read\n", argv[1]);
    return 1;
  }
  const int entities = reader.Model()->NbEntities();
  if (entities != std::atoi(argv[2])) {
    std::fprintf(stderr, "%d entities, %s expected\n", entities, argv[2]);
    return 1;
  }
  reader.TransferRoots();
  int faces = 0;
  TopoDS_Face first;
  for (TopExp_Explorer ex(reader.OneShape(), TopAbs_FACE); ex.More(); ex.Next())
    if (faces++ == 0) first = TopoDS::Face(ex.Current());
  if (faces != std::atoi(argv[3])) {
    std::fprintf(stderr, "%d faces, %s expected\n", faces, argv[3]);
    return 1;
  }
  if (argc == 4) return 0;
  const BRepAdaptor_Surface s(first);
  const double u0 = s.FirstUParameter(), u1 = s.LastUParameter();
  const double v0 = s.FirstVParameter(), v1 = s.LastVParameter();
  int bad = 0;
  for (int a = 4; a < argc; a += 5) {
    const double fs = std::atof(argv[a]), ft = std::atof(argv[a + 1]);
    const gp_Pnt p = s.Value(u0 + fs * (u1 - u0), v0 + ft * (v1 - v0));
    const double e[3] = {std::atof(argv[a + 2]), std::atof(argv[a + 3]), std::atof(argv[a + 4])};
    const double g[3] = {p.X(), p.Y(), p.Z()};
    for (int c = 0; c < 3; ++c)
      if (std::fabs(g[c] - e[c]) > 1e-6 * (1.0 + std::fabs(e[c]))) {
        std::fprintf(stderr, "at (%g, %g): %.9g %.9g %.9g, expected %s %s %s\n", fs, ft, g[0], g[1], g[2],
                     argv[a + 2], argv[a + 3], argv[a + 4]);
        ++bad;
        break;
      }
  }
  return bad == 0 ? 0 : 1;
}
