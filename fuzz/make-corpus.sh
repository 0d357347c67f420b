#!/usr/bin/env bash
# Captures the demo server's real answers as the fuzz targets' seed corpora
# (fuzz/corpus/<target>/). Run it again after the server's answers change:
#   fuzz/make-corpus.sh path/to/zelvaro-demo-server
# Needs curl and jq. The server runs on a free loopback port with a frozen clock.
set -euo pipefail
server=$(realpath "${1:?usage: make-corpus.sh path/to/zelvaro-demo-server}")
cd "$(dirname "$0")"
out=corpus
work=$(mktemp -d)
"$server" --port 0 --quiet --now 2026-12-16T10:30:00+05:00 >"$work/ready" 2>"$work/log" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 1 100); do
  grep -q "listening on" "$work/ready" && break
  sleep 0.1
done
grep -q "listening on" "$work/ready" || { cat "$work/log" >&2; exit 1; }
api="$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$work/ready")/api/v1"

rm -rf "$out"
mkdir -p "$out"/{account,app_config,attendance,certificates,contests,dashboard,profile,session_summary,json_read,api_answer,compare_versions}

token=""
# call METHOD PATH [JSON BODY]: the answer's body on stdout, its status in $work/status.
call() {
  local args=(-s -o "$work/body" -w '%{http_code}' -X "$1" "$api$2")
  [[ -n "$token" ]] && args+=(-H "Authorization: Bearer $token")
  [[ $# -ge 3 ]] && args+=(-H 'Content-Type: application/json' -d "$3")
  curl "${args[@]}" >"$work/status"
  cat "$work/body"
}
# keep TARGET NAME METHOD PATH [BODY]: one answer into a target's corpus (and
# into json_read, which takes every answer).
keep() {
  local target=$1 name=$2
  shift 2
  call "$@" >"$out/$target/$name.json"
  cp "$out/$target/$name.json" "$out/json_read/$target-$name.json"
}
# error STATUS-BYTES NAME METHOD PATH [BODY]: an answer for the error reader,
# after the two bytes that give fuzz_api_answer its status and JSON label.
error() {
  local prefix=$1 name=$2
  shift 2
  { printf "$prefix"; call "$@"; } >"$out/api_answer/$name"
}

for account in "demo demo-2026" "yangi vaqtincha-1" "yuz demo-2026"; do
  read -r login password <<<"$account"
  token=""
  body="{\"login\":\"$login\",\"password\":\"$password\",\"device_name\":\"fuzz\"}"
  keep account "login-$login" POST /auth/login "$body"
  token=$(jq -r .token "$out/account/login-$login.json")
  keep account "me-$login" GET /auth/me
  keep account "sessions-$login" GET /auth/sessions
  keep attendance "attendance-$login" GET /attendance
  keep attendance "check-in-$login" POST /attendance/check-in
  keep certificates "certificates-$login" GET /certificates
  keep certificates "conversation-$login" GET /support/conversation
  keep contests "contests-$login" GET /contests
  keep contests "results-$login" GET /results
  keep dashboard "dashboard-$login" GET /dashboard
  keep dashboard "notifications-$login" GET /notifications
  keep dashboard "unread-$login" GET /notifications/unread-count
  keep profile "profile-$login" GET /profile
  keep profile "record-$login" GET /record
done

# demo signed in again for the answers that change state.
token=""
token=$(call POST /auth/login '{"login":"demo","password":"demo-2026"}' | jq -r .token)
keep attendance check-out POST /attendance/check-out
keep certificates message POST /support/messages '{"body":"Salom"}'
keep certificates ai-chat POST /ai/chat '{"message":"Salom"}'
keep profile organizations GET /organizations
keep profile regions GET /regions
keep profile districts GET /regions/1/districts
keep profile quarters GET /districts/1/quarters
keep profile enhance-cv POST /ai/enhance-cv '{"text":"Moliya bo'"'"'limi bosh mutaxassisi"}'
keep profile record-change POST /record/changes '{"residence":"Toshkent shahri"}'
for id in $(jq -r '.contests[].id' "$out/contests/contests-demo.json"); do
  keep contests "start-$id" POST "/contests/$id/start"
  session=$(jq -r '.session.id // empty' "$out/contests/start-$id.json")
  if [[ -n "$session" ]]; then
    keep contests "session-$session" GET "/sessions/$session"
    keep contests "finish-$session" POST "/sessions/$session/finish"
  fi
done
for id in $(jq -r '.data[].id' "$out/contests/results-demo.json"); do
  keep contests "result-$id" GET "/results/$id"
  keep contests "ai-analyze-$id" POST "/results/$id/ai-analyze"
done
keep app_config config GET /app/config

# One result each, as lists and the dashboard hold them.
n=0
for f in "$out"/contests/results-*.json "$out"/dashboard/dashboard-*.json; do
  jq -c '(.data // .recentResults // [])[]?' "$f" | while read -r row; do
    n=$((n + 1))
    printf '%s' "$row" >"$out/session_summary/$(basename "$f" .json)-$n.json"
  done
done

# The error reader: status 200, 401, 404, 422 and a 500 with plain text.
token=""
error '\x32\x01' ok-200 GET /app/config
error '\x96\x81' unauthorised-401 GET /auth/me
error '\xa1\x01' wrong-password-422 POST /auth/login '{"login":"demo","password":"x"}'
error '\xa1\x01' empty-login-422 POST /auth/login '{}'
error '\x98\x01' not-found-404 GET /no-such-thing
printf '\xc8\x00Internal Server Error' >"$out/api_answer/plain-500"

# Version pairs as the update gate compares them.
jq -r '.version | "\(.min)\n\(.latest)"' "$out/app_config/config.json" >"$out/compare_versions/config"
printf '1.0.0\n1.0.1' >"$out/compare_versions/patch"
printf '1.10.0\n1.9.9' >"$out/compare_versions/minor"
printf '2.0.0+build.5\n2' >"$out/compare_versions/build"

find "$out" -type f | wc -l | xargs echo "seed files:"
