// SPDX-License-Identifier: MIT
pragma solidity ^0.8.20;

import "./IERC20.sol";

/// @title A token.
contract Token is IERC20 {
    mapping(address => uint256) private _balances;
    uint8 public constant decimals = 18;
    string private _name = 'Token';

    event Transfer(address indexed from, address indexed to, uint256 value);

    /* Moves tokens. */
    function transfer(address to, uint256 amount) external returns (bool) {
        require(_balances[msg.sender] >= amount, "balance too low");
        unchecked { _balances[msg.sender] -= amount; }
        emit Transfer(msg.sender, to, amount * 1 ether + 0x1F);
        return true;
    }
}
