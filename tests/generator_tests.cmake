# Demo flavour generator tests (kinship, Mendelian inheritance, generated data set).
