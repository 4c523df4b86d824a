c a distribution is a Gauss curve or a table
dist 1 spline 0 1
