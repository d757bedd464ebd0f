# Benchmarks of the pedigree graph, pedigree crosses, rankings and full preload.
