// Eight schools.
data {
  int<lower=0> J;          // number of schools
  array[J] real y;
  vector<lower=0>[J] sigma;
}
parameters {
  real mu;
  real<lower=0> tau;
  vector[J] eta;
}
transformed parameters {
  vector[J] theta = mu + tau * eta;
}
model {
  /* priors */
  target += normal_lpdf(eta | 0, 1);
  y ~ normal(theta, sigma); # old-style comment
}
generated quantities {
  real z = normal_rng(mu, 1.5e0);
}
