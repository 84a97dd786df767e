# A comment
@smoke @fast
Feature: Checkout
  As a customer I want to pay.

  Background:
    Given a cart with 2 items

  Rule: Payment must succeed
    Scenario Outline: Pay with <method>
      Given the customer pays with "<method>"
      And the following items:
        | name  | price |
        | apple | 1.50  |
      When they confirm
      Then a receipt is shown:
        """
        Thank you!
        """
      But no <error> appears

      Examples:
        | method | error |
        | card   | none  |
