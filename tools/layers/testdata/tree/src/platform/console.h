// The seam.
