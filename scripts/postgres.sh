# Starts a throwaway PostgreSQL server for the league host's tests. Source it; it exports VELLORAN_TEST_POSTGRES and
# stops the server when the shell exits. As root, the server runs as the user "postgres".

start_test_postgres() {
  local bin port=54329 owner=()
  bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
  if [ -z "$bin" ]; then
    echo "No PostgreSQL server is installed; the host's tests run on SQLite alone." >&2
    return 0
  fi
  test_postgres_dir=$(mktemp -d)
  test_postgres_stop=()
  if [ "$(id -u)" = 0 ]; then
    chown postgres "$test_postgres_dir"
    owner=(runuser -u postgres --)
  fi
  "${owner[@]}" "$bin/initdb" -D "$test_postgres_dir/data" -A trust -U velloran >/dev/null
  trap 'stop_test_postgres' EXIT
  # Another run may hold the first port: take the next free one.
  until "${owner[@]}" "$bin/pg_ctl" -D "$test_postgres_dir/data" -l "$test_postgres_dir/log" -w \
    -o "-p $port -k $test_postgres_dir -c listen_addresses=127.0.0.1 -c max_connections=200" start >/dev/null 2>&1; do
    port=$((port + 1))
    if [ $port -gt 54399 ]; then
      echo "The test PostgreSQL server would not start:" >&2
      cat "$test_postgres_dir/log" >&2
      return 1
    fi
  done
  test_postgres_stop=("${owner[@]}" "$bin/pg_ctl" -D "$test_postgres_dir/data" -m fast stop)
  export VELLORAN_TEST_POSTGRES="postgresql://velloran@127.0.0.1:$port/postgres"
}

stop_test_postgres() {
  [ ${#test_postgres_stop[@]} = 0 ] || "${test_postgres_stop[@]}" >/dev/null 2>&1 || true
  rm -rf "$test_postgres_dir"
}
