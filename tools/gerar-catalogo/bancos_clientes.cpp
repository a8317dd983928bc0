// The in-house customer database read by the customer picker: customers,
// prospects, sales people and payment terms. All companies are fictitious.

#include <QString>
#include <cstdint>

#include "bancos.h"

namespace selecao::gerador {

namespace {

struct Empresa {
  const char* RazaoSocial;
  const char* Fantasia;
  const char* Endereco;
  const char* Bairro;
  const char* Cidade;
  const char* Uf;
  const char* Cep;
  int Ddd;
  const char* Contato;
  const char* Dominio;
};

// clang-format off
constexpr Empresa kClientes[] = {
  {"METALURGICA VALE DO PARAIBA LTDA", "Metal Vale", "Av. Dom Pedro I, 4120", "Distrito Industrial", "Taubaté", "SP", "12091-000", 12, "Eng. Renato Siqueira", "metalvale"},
  {"CERAMICA SANTA GERTRUDES IND E COM LTDA", "Cerâmica S.Gertrudes", "Rod. Washington Luís, km 171", "Zona Rural", "Santa Gertrudes", "SP", "13510-000", 19, "Marcos Tofanelli", "ceramicasg"},
  {"FRIGORIFICO BOM PASTO S/A", "Bom Pasto", "Rua Lauro Müller, 880", "Efapi", "Chapecó", "SC", "89809-000", 49, "Jaqueline Zanella", "bompasto"},
  {"USINA ACUCAREIRA SAO JERONIMO S/A", "Usina São Jerônimo", "Estrada Municipal SRT-040, s/n", "Zona Rural", "Sertãozinho", "SP", "14178-000", 16, "Eng. Paulo Bertoldi", "usinasj"},
  {"TEXTIL ITAJAI LTDA", "Têxtil Itajaí", "Rua Amazonas, 2250", "Garcia", "Blumenau", "SC", "89020-001", 47, "Roberto Kuehne", "textilitajai"},
  {"PAPEL E CELULOSE RIO TIBAGI S/A", "Celulose Tibagi", "Rod. PR-160, km 4", "Harmonia", "Telêmaco Borba", "PR", "84266-000", 42, "Eng. Ana Paula Ribas", "celtibagi"},
  {"FUNDICAO IPIRANGA LTDA", "Fundição Ipiranga", "Rua Dona Francisca, 7300", "Zona Industrial Norte", "Joinville", "SC", "89219-600", 47, "Carlos Schroeder", "fundipiranga"},
  {"QUIMICA INDUSTRIAL GUARA LTDA", "Química Guará", "Rua Benzeno, 1100", "Polo Petroquímico", "Camaçari", "BA", "42810-000", 71, "Eng. Tiago Menezes", "quimicaguara"},
  {"MINERACAO SERRA AZUL S/A", "Serra Azul Mineração", "Av. Carlos Drummond de Andrade, 950", "Centro", "Itabira", "MG", "35900-008", 31, "Eng. Luciana Prates", "serraazulmin"},
  {"CIMENTOS PLANALTO S/A", "Cimentos Planalto", "Rod. MG-424, km 21", "Zona Rural", "Sete Lagoas", "MG", "35701-970", 31, "Eng. Fábio Andrade", "cimplanalto"},
  {"COOPERATIVA AGROINDUSTRIAL OESTE VERDE", "Coop. Oeste Verde", "Av. Tancredo Neves, 3300", "Santa Cruz", "Cascavel", "PR", "85806-000", 45, "Valdir Kotz", "oesteverde"},
  {"MOINHO CRUZEIRO DO SUL LTDA", "Moinho Cruzeiro", "Av. Souza Naves, 1450", "Chapada", "Ponta Grossa", "PR", "84064-000", 42, "Sandro Wolff", "moinhocruzeiro"},
  {"LATICINIOS CAMPO VERDE LTDA", "Campo Verde", "Av. Rondon Pacheco, 5100", "Tibery", "Uberlândia", "MG", "38405-142", 34, "Mariana Borges", "laticampoverde"},
  {"ACOS ESPECIAIS VALE DO ACO S/A", "Aços Vale do Aço", "Av. Pedro Linhares Gomes, 5431", "Usiminas", "Ipatinga", "MG", "35160-900", 31, "Eng. Gustavo Lacerda", "acosvaledoaco"},
  {"AUTOPECAS SERRA GAUCHA LTDA", "Serra Gaúcha Autopeças", "Rua Ludovico Cavinato, 1800", "Desvio Rizzo", "Caxias do Sul", "RS", "95112-000", 54, "Jonas Tessaro", "serragaucha"},
  {"ELETROMOTORES AMAZONIA LTDA", "Eletro Amazônia", "Av. Buriti, 2120", "Distrito Industrial I", "Manaus", "AM", "69075-000", 92, "Eng. Rafael Cordeiro", "eletroamazonia"},
  {"ESTAMPARIA BETIM IND LTDA", "Estamparia Betim", "Rua Rio Paranaíba, 700", "Jardim Piemonte", "Betim", "MG", "32689-320", 31, "Cleber Fonseca", "estbetim"},
  {"PLASTICOS SOROCABA IND E COM LTDA", "Plásticos Sorocaba", "Av. Independência, 2900", "Éden", "Sorocaba", "SP", "18103-000", 15, "Fernanda Lopes", "plastsorocaba"},
  {"LABORATORIO FARMACEUTICO CAMPINAS LTDA", "LabFarma Campinas", "Rod. Dom Pedro I, km 127", "Jardim Santa Mônica", "Campinas", "SP", "13082-000", 19, "Eng. Débora Salles", "labfarmacamp"},
  {"HOSPITAL SANTA CLARA DE GOIANIA", "Hospital Santa Clara", "Av. T-4, 1200", "Setor Bueno", "Goiânia", "GO", "74230-030", 62, "Eng. Marcelo Dias", "hsclara"},
  {"SHOPPING CENTER PANTANAL LTDA", "Shopping Pantanal", "Av. Historiador Rubens de Mendonça, 3300", "Centro Político", "Cuiabá", "MT", "78050-000", 65, "Augusto Campos", "shoppingpantanal"},
  {"ARMAZENS GERAIS RIO VERDE LTDA", "Armazéns Rio Verde", "Rod. BR-060, km 386", "Distrito Agroindustrial", "Rio Verde", "GO", "75901-970", 64, "Edson Matos", "armazensrv"},
  {"INDUSTRIA DE RACOES NORTE PARANA LTDA", "Rações Norte Paraná", "Av. Tiradentes, 6200", "Jardim Rosicler", "Londrina", "PR", "86072-000", 43, "Rogério Ikeda", "racoesnp"},
  {"MOVEIS E ESQUADRIAS MARINGA LTDA", "Esquadrias Maringá", "Av. Colombo, 9800", "Parque Industrial", "Maringá", "PR", "87070-000", 44, "Patrícia Nakamura", "esqmaringa"},
  {"CURTUME VALE DOS SINOS LTDA", "Curtume Vale dos Sinos", "Rua Bartolomeu de Gusmão, 410", "Rondônia", "Novo Hamburgo", "RS", "93415-000", 51, "Eng. Ricardo Mallmann", "curtumesinos"},
  {"REFINARIA DE OLEOS CANOAS S/A", "Óleos Canoas", "Av. Getúlio Vargas, 11500", "Niterói", "Canoas", "RS", "92120-000", 51, "Eng. Cristiane Fraga", "oleoscanoas"},
  {"GALVANIZACAO CONTAGEM LTDA", "Galva Contagem", "Av. Severino Ballesteros, 850", "Cinco", "Contagem", "MG", "32010-050", 31, "Wellington Reis", "galvacontagem"},
  {"LOGISTICA AEROPORTO GUARULHOS LTDA", "LogAero Guarulhos", "Rod. Hélio Smidt, s/n", "Cumbica", "Guarulhos", "SP", "07190-100", 11, "Thiago Rezende", "logaerogru"},
  {"FERRAMENTARIA ABC LTDA", "Ferramentaria ABC", "Av. Humberto de Alencar Castelo Branco, 2600", "Assunção", "São Bernardo do Campo", "SP", "09850-300", 11, "José Bettoni", "ferramentariaabc"},
  {"BEBIDAS SERRA DO JAPI LTDA", "Bebidas Japi", "Av. Antônio Frederico Ozanan, 7000", "Vila Rio Branco", "Jundiaí", "SP", "13215-010", 11, "Eng. Camila Ventura", "bebidasjapi"},
  {"ACUCAR E ALCOOL PIRACICABA S/A", "Usina Piracicaba", "Rod. SP-135, km 11", "Zona Rural", "Piracicaba", "SP", "13412-000", 19, "Eng. Osvaldo Brancalion", "usinapira"},
  {"GRAFICA E EDITORA RIBEIRAO LTDA", "Gráfica Ribeirão", "Av. Presidente Kennedy, 1500", "Nova Ribeirânia", "Ribeirão Preto", "SP", "14096-350", 16, "Luís Fernando Prado", "graficarp"},
  {"ESTALEIRO ATLANTICO SUL NAVAL LTDA", "Estaleiro Atlântico", "Rod. PE-060, km 10", "Complexo Portuário", "Ipojuca", "PE", "55590-000", 81, "Eng. Henrique Barbosa", "estatlantico"},
  {"FRIGORIFICO PAMPA GAUCHO LTDA", "Pampa Gaúcho", "Av. Presidente Vargas, 2600", "Centro", "Bagé", "RS", "96400-000", 53, "Sérgio Antunes", "pampagaucho"},
  {"TINTAS E VERNIZES NORDESTE LTDA", "Tintas Nordeste", "Rua Dr. Luiz de Melo, 500", "Distrito Industrial", "Maracanaú", "CE", "61939-000", 85, "Eng. Kátia Holanda", "tintasne"},
  {"MADEIREIRA NOVA FRONTEIRA LTDA", "Madeireira Nova Fronteira", "Av. dos Jacarandás, 1900", "Setor Industrial", "Sinop", "MT", "78557-000", 66, "Adilson Pereira", "madnovafronteira"},
};

// Prospects: companies that asked for a proposal but have no account yet.
constexpr Empresa kProspectos[] = {
  {"VIDRARIA PORTO REAL LTDA", "Vidraria Porto Real", "Rod. Presidente Dutra, km 298", "Industrial", "Porto Real", "RJ", "27570-000", 24, "Alexandre Pinho", "vidrariapr"},
  {"CONSTRUTORA HORIZONTE AZUL LTDA", "Horizonte Azul", "Rua da Bahia, 1148", "Centro", "Belo Horizonte", "MG", "30160-011", 31, "Eng. Vanessa Coutinho", "horizonteazul"},
  {"AVICOLA SANTA ROSA LTDA", "Avícola Santa Rosa", "Linha São Pedro, s/n", "Interior", "Santa Rosa", "RS", "98780-000", 55, "Ivo Dalla Costa", "avicolasr"},
  {"DATA CENTER PLANALTO CENTRAL LTDA", "DC Planalto", "SIA Trecho 3, lote 625", "Zona Industrial", "Brasília", "DF", "71200-030", 61, "Eng. Bruno Falcão", "dcplanalto"},
  {"MINERADORA CARAJAS NORTE S/A", "Carajás Norte", "Rod. PA-275, km 12", "Núcleo Urbano", "Parauapebas", "PA", "68515-000", 94, "Eng. Leandro Sarmento", "carajasnorte"},
  {"FARMACEUTICA VALE VERDE LTDA", "Vale Verde Farma", "Av. Brasil, 22000", "Guadalupe", "Rio de Janeiro", "RJ", "21670-000", 21, "Priscila Amaral", "valeverdefarma"},
  {"PORTOS E TERMINAIS SUAPE LTDA", "Terminais Suape", "Via Expressa, s/n", "Zona Portuária", "Cabo de Santo Agostinho", "PE", "54590-000", 81, "Diego Cavalcanti", "terminaissuape"},
  {"SECADORES DE GRAOS CERRADO LTDA", "Secadores Cerrado", "Av. Goiás, 4400", "Setor Industrial", "Luís Eduardo Magalhães", "BA", "47850-000", 77, "Neimar Fritzen", "secadorescerrado"},
  {"ESCOLA TECNICA VALE DO ITAJAI", "ETEC Itajaí", "Rua Uruguai, 458", "Centro", "Itajaí", "SC", "88302-901", 47, "Prof. Jorge Hoffmann", "etecitajai"},
  {"INCINERADORA AMBIENTAL PAULISTA LTDA", "Ambiental Paulista", "Estrada do Alvarenga, 3900", "Alvarenga", "São Bernardo do Campo", "SP", "09850-550", 11, "Eng. Regina Toledo", "ambpaulista"},
};
// clang-format on

struct Vendedor {
  int Cod;
  const char* Nome;
  const char* Regiao;
  const char* Email;
};

constexpr Vendedor kVendedores[] = {
    {10, "ANDERSON LUIZ MORAES", "São Paulo - Capital e ABC", "anderson.moraes@brisatech.com.br"},
    {12, "BEATRIZ HELENA CASTRO", "Interior de São Paulo", "beatriz.castro@brisatech.com.br"},
    {15, "CARLOS EDUARDO NUNES", "Minas Gerais", "carlos.nunes@brisatech.com.br"},
    {21, "DANIELA FERREIRA GOMES", "Paraná", "daniela.gomes@brisatech.com.br"},
    {23, "EDUARDO KLEIN", "Santa Catarina", "eduardo.klein@brisatech.com.br"},
    {27, "FLAVIO AUGUSTO ROCHA", "Rio Grande do Sul", "flavio.rocha@brisatech.com.br"},
    {30, "GERSON TAVARES", "Centro-Oeste", "gerson.tavares@brisatech.com.br"},
    {34, "HELOISA MARTINS", "Nordeste", "heloisa.martins@brisatech.com.br"},
    {38, "IGOR BARRETO", "Norte", "igor.barreto@brisatech.com.br"},
    {40, "REPRESENTACOES TECNICAS RJ LTDA", "Rio de Janeiro e Espírito Santo",
     "vendas@rtrj.com.br"},
};

struct CondicaoPagamento {
  int Cod;
  const char* Desc;
};

constexpr CondicaoPagamento kCondicoes[] = {
    {1, "À vista"},
    {2, "28 dias"},
    {3, "30 dias"},
    {4, "30/60 dias"},
    {5, "30/60/90 dias"},
    {6, "28/56/84 dias"},
    {7, "45 dias"},
    {8, "60 dias"},
    {9, "Sinal 30% + saldo na entrega"},
    {10, "Sinal 50% + 30 dias da entrega"},
    {11, "Sinal 30% + 30/60/90 dias"},
    {12, "Carta de crédito"},
};

std::string Cnpj(int indice);
std::string Cpf(int indice);
QString Fone(const Empresa& e, int indice);
QString Email(const Empresa& e);
int VendedorDaUf(const std::string& uf);
TabelaBanco TabelaClientes();
TabelaBanco TabelaProspectos();
TabelaBanco TabelaVendedores();
TabelaBanco TabelaCondicoes();

}  // namespace

std::vector<TabelaBanco> TabelasClientes() {
  return {TabelaClientes(), TabelaProspectos(), TabelaVendedores(), TabelaCondicoes()};
}

namespace {

// Registration numbers with valid check digits, derived from the position so
// every run writes the same ones: a CNPJ has 8 root digits, the branch 0001 and
// two check digits; a CPF 9 digits and two check digits.
int DigitoVerificador(const std::string& digitos, const std::vector<int>& pesos) {
  int soma = 0;
  for (std::size_t i = 0; i < digitos.size(); ++i) soma += (digitos[i] - '0') * pesos[i];
  const int resto = soma % 11;
  return resto < 2 ? 0 : 11 - resto;
}

std::string ComDigitos(std::string digitos, std::vector<int> pesos) {
  for (int vez = 0; vez < 2; ++vez) {
    digitos += static_cast<char>('0' + DigitoVerificador(digitos, pesos));
    pesos.insert(pesos.begin(), pesos.front() + 1);
  }
  return digitos;
}

std::string Raiz(int indice, std::uint32_t multiplicador, int digitos) {
  std::uint64_t valor = (static_cast<std::uint64_t>(indice) + 7) * multiplicador;
  std::string texto;
  for (int i = 0; i < digitos; ++i, valor /= 10)
    texto.insert(texto.begin(), char('0' + valor % 10));
  if (texto.front() == '0') texto.front() = '1';
  return texto;
}

std::string Cnpj(int indice) {
  return ComDigitos(Raiz(indice, 2654435761u, 8) + "0001", {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
}

std::string Cpf(int indice) {
  return ComDigitos(Raiz(indice, 40503u * 977u, 9), {10, 9, 8, 7, 6, 5, 4, 3, 2});
}

QString Fone(const Empresa& e, int indice) {
  const int prefixo = 3000 + (indice * 379) % 6000;
  const int sufixo = (indice * 7919 + 1234) % 10000;
  return QString("(%1) %2-%3").arg(e.Ddd).arg(prefixo).arg(sufixo, 4, 10, QChar('0'));
}

QString Email(const Empresa& e) { return QString("compras@%1.com.br").arg(e.Dominio); }

int VendedorDaUf(const std::string& uf) {
  if (uf == "SP") return 12;
  if (uf == "MG") return 15;
  if (uf == "PR") return 21;
  if (uf == "SC") return 23;
  if (uf == "RS") return 27;
  if (uf == "GO" || uf == "MT" || uf == "DF") return 30;
  if (uf == "AM" || uf == "PA") return 38;
  if (uf == "RJ" || uf == "ES") return 40;
  return 34;
}

// The code and the name come first: the picker returns the first two columns.
TabelaBanco TabelaClientes() {
  TabelaBanco t{
      "CREATE TABLE clientes (cnpj VARCHAR(14) NOT NULL, razao_social VARCHAR(60) NOT NULL, "
      "codigo INTEGER NOT NULL PRIMARY KEY, nome_fantasia VARCHAR(40), endereco VARCHAR(60), "
      "bairro VARCHAR(40), cidade VARCHAR(40), uf CHAR(2), cep VARCHAR(9), fone VARCHAR(20), "
      "contato VARCHAR(40), email VARCHAR(60), vendedor INTEGER, cond_pagamento INTEGER)",
      "INSERT INTO clientes VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {}};
  int indice = 0;
  for (const auto& e : kClientes) {
    ++indice;
    t.Linhas.push_back(
        {QString::fromStdString(Cnpj(indice)), QString::fromUtf8(e.RazaoSocial), 1000 + indice * 7,
         QString::fromUtf8(e.Fantasia), QString::fromUtf8(e.Endereco), QString::fromUtf8(e.Bairro),
         QString::fromUtf8(e.Cidade), QString(e.Uf), QString(e.Cep), Fone(e, indice),
         QString::fromUtf8(e.Contato), Email(e), VendedorDaUf(e.Uf), 1 + indice % 11});
  }
  // The account of counter sales has no registration ("0") and is never listed.
  t.Linhas.push_back({QString("0"), QString("CONSUMIDOR FINAL - VENDA BALCAO"), 1000, QString(),
                      QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                      QString(), 10, 1});
  return t;
}

// The name comes first and the code second: the picker reads them so.
TabelaBanco TabelaProspectos() {
  TabelaBanco t{
      "CREATE TABLE prospec (Nome VARCHAR(40) NOT NULL, Codigo VARCHAR(10) NOT NULL PRIMARY KEY, "
      "RazaoSocial VARCHAR(60), CGCCPF VARCHAR(14), Cidade VARCHAR(40), UF CHAR(2), "
      "Fone VARCHAR(20), Contato VARCHAR(40), Email VARCHAR(60), Vendedor INTEGER)",
      "INSERT INTO prospec VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {}};
  int indice = 0;
  for (const auto& e : kProspectos) {
    ++indice;
    // Two of the prospects are people, registered by CPF.
    const std::string registro = indice % 5 == 0 ? Cpf(indice) : Cnpj(100 + indice);
    t.Linhas.push_back({QString::fromUtf8(e.Fantasia),
                        QString("P%1").arg(indice, 4, 10, QChar('0')),
                        QString::fromUtf8(e.RazaoSocial), QString::fromStdString(registro),
                        QString::fromUtf8(e.Cidade), QString(e.Uf), Fone(e, 100 + indice),
                        QString::fromUtf8(e.Contato), Email(e), VendedorDaUf(e.Uf)});
  }
  return t;
}

TabelaBanco TabelaVendedores() {
  TabelaBanco t{
      "CREATE TABLE Vendedores (Cod INTEGER NOT NULL PRIMARY KEY, Nome VARCHAR(50) NOT NULL, "
      "Regiao VARCHAR(40), Email VARCHAR(60))",
      "INSERT INTO Vendedores VALUES (?, ?, ?, ?)",
      {}};
  for (const auto& v : kVendedores)
    t.Linhas.push_back(
        {v.Cod, QString::fromUtf8(v.Nome), QString::fromUtf8(v.Regiao), QString(v.Email)});
  return t;
}

TabelaBanco TabelaCondicoes() {
  TabelaBanco t{
      "CREATE TABLE CdPag (Cod INTEGER NOT NULL PRIMARY KEY, \"Desc\" VARCHAR(40) NOT NULL)",
      "INSERT INTO CdPag VALUES (?, ?)",
      {}};
  for (const auto& c : kCondicoes) t.Linhas.push_back({c.Cod, QString::fromUtf8(c.Desc)});
  return t;
}

}  // namespace

}  // namespace selecao::gerador
