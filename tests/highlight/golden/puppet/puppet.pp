# Install and run a web server
class profile::web (
  String $package = 'nginx',
  Integer[1, 65535] $port = 80,
) inherits profile::base {
  package { $package:
    ensure => installed,
  }
  file { '/etc/nginx/conf.d/site.conf':
    ensure  => file,
    content => epp('profile/site.conf.epp', { 'port' => $port }),
    require => Package[$package],
  }
  if $facts['os']['family'] == 'Debian' and $port != 80 {
    notice("Using port ${port} on ${::fqdn}")
  }
  $message = @("END")
    Managed by Puppet
    | END
  service { 'nginx': ensure => running } -> Exec['reload']
}
