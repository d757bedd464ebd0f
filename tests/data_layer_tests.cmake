# Pedigree graph, pedigree crosses, structure, rankings, classifiers, exports.
