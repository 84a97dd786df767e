// A deployment with two replicas
local utils = import 'utils.libsonnet';
local port(n) = { containerPort: n };

{
  apiVersion: 'apps/v1',
  kind:: "Deployment",  # hidden field
  metadata+: { name: std.asciiLower('Web') },
  spec: {
    replicas: if $.debug then 1 else 2,
    ports: [port(p) for p in [80, 443]],
    script: |||
      echo "hello"
      exit 0
    |||,
    ratio: 0.5e1,
    enabled: true,
  },
  debug:: false,
}
