#pragma once

/// The first of `count` consecutive ports that are free for TCP and UDP, and that no other test is given while this
/// process lives.
int FreePort(int count = 1);
