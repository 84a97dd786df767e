# Terraform configuration
variable "region" {
  default     = "eu-west-1"
  description = "The region" // trailing
}

resource "aws_instance" "web" {
  ami           = "ami-${var.suffix}"
  count         = 2
  tags          = { Name = "web", Enabled = true }
  subnet_ids    = [for s in var.subnets : s.id if s.public]
  user_data     = <<-EOT
    #!/bin/bash
    echo ${var.greeting}
  EOT
  lifecycle {
    create_before_destroy = false
  }
}
/* block
   comment */
output "ip" { value = aws_instance.web[0].private_ip }
