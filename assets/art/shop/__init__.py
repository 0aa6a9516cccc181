"""The magic-knife shop, and the prompts that ask before a knife is bought or spent."""
