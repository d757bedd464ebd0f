# Demo flavour generator (added by its own change).
