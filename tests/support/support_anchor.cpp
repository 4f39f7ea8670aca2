namespace selkirn::testing_support { int SupportAnchor() { return 0; } }
